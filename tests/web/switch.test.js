// Feature switches from the page address (?switch=NAME:true,NAME:false): a switch set there changes what
// the player sees, and a name the game lacks or a value it cannot play stops the page with the reason on
// its cover instead of starting a game the address did not ask for.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, nextFrames, coverGone, closeDailyBonus, gameUrl } = require('./browser.js');
const { canvasShot } = require('./pixels.js');

const SIZE = { width: 450, height: 800 };
// The column just below the first ring, between the ring's underside and the keys' help text: dark column
// and background only, unless the music stave sets its white note heads around it. The heads circle the
// column, so a few shots are looked at. The box's top keeps clear of the key under the ball, whose front
// dips about a dozen pixels below the ring for a moment after each bounce (the camera riding the bounce
// adds a few), so a shot taken then sees no white of it.
const BELOW_FIRST_RING = { x0: 0.34, x1: 0.615, y0: 0.6075, y1: 0.628 };
const SHOTS = 4;
const SHOT_FRAMES = 15;

// The share of the box's pixels that are near white (every channel above 190).
function whiteShare(image, box) {
  let white = 0;
  let all = 0;
  for (let y = Math.round(box.y0 * image.height); y < Math.round(box.y1 * image.height); ++y) {
    for (let x = Math.round(box.x0 * image.width); x < Math.round(box.x1 * image.width); ++x) {
      const i = (y * image.width + x) * 4;
      ++all;
      if (Math.min(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]) > 190) ++white;
    }
  }
  return white / all;
}

// The most white seen below the first ring in a few shots of the first run's tower on seed 1, with the
// daily bonus closed and the loading cover gone.
async function whiteBelowFirstRing(query) {
  const browser = await launch({ viewport: SIZE, deviceScaleFactor: 1 });
  try {
    const { page } = browser;
    await openGame(page, gameUrl(`?seed=1&trace=1${query}`), 5);
    await page.waitForFunction(() =>
      window.ringfallTrace().some((line) => line.kind === 'ui' && line.screen === 'dialogDailyBonus'),
    );
    await closeDailyBonus(page);
    await nextFrames(page, 30);
    await coverGone(page);
    let most = 0;
    for (let i = 0; i < SHOTS; ++i) {
      most = Math.max(most, whiteShare(await canvasShot(page), BELOW_FIRST_RING));
      await nextFrames(page, SHOT_FRAMES);
    }
    assert.deepEqual(browser.errors, []);
    return most;
  } finally {
    await browser.close();
  }
}

test('a switch set in the address reaches the game: IsShowStave:true sets notes around the column', async () => {
  const shipped = await whiteBelowFirstRing('');
  const stave = await whiteBelowFirstRing('&switch=IsShowStave:true,IsEndlessEnable:false');
  const percent = (share) => (100 * share).toFixed(2) + '%';
  // The shipped value has no stave: the column there is dark (0% seen); the note heads whiten 4-12%.
  assert.ok(shipped < 0.005, `without the switch ${percent(shipped)} of the column below the ring is white`);
  assert.ok(stave > 0.02, `with IsShowStave:true only ${percent(stave)} of the column below the ring is white`);
});

test('a switch the game lacks or a value it cannot play stops the page and says why', async () => {
  const cases = [
    { query: 'IsShowStave:maybe', says: "?switch=: 'IsShowStave:maybe' is not NAME:true or NAME:false" },
    {
      query: 'IsShowStave:true,IsShowStaves:true',
      says: "?switch=: unknown switch 'IsShowStaves' (the switches are",
      lists: /IsEndlessEnable, .*IsShowStave, .*IsBestHasEmpty\)$/,
    },
    { query: 'IsFixedLevel:true', says: '?switch=: IsFixedLevel=true cannot be played' },
  ];
  const browser = await launch({ viewport: SIZE });
  try {
    const { page } = browser;
    for (const c of cases) {
      await page.goto(gameUrl(`?seed=1&switch=${c.query}`));
      await page.waitForFunction(
        (says) => document.getElementById('status').textContent.startsWith(says),
        c.says,
        { polling: 100 },
      );
      const seen = await page.evaluate(() => ({
        status: document.getElementById('status').textContent,
        cover: getComputedStyle(document.getElementById('cover')).opacity,
        frames: window.ringfallFrames || 0,
      }));
      if (c.lists) assert.match(seen.status, c.lists, `${c.query}: the message lists the switches`);
      assert.equal(seen.cover, '1', `${c.query}: the cover stays up`);
      assert.equal(seen.frames, 0, `${c.query}: no game frame runs`);
    }
  } finally {
    await browser.close();
  }
});
