// The tower as the player sees it: a drag across the canvas turns it on screen, by mouse and by touch,
// and without one it stands still while the ball keeps bouncing in front of it. Every wait is counted in
// the game's frames, so a slow machine only makes the tests slower.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, nextFrames, coverGone, stats, gameUrl } = require('./browser.js');
const { TOWER_SIDES, BALL_PATH, canvasShot, changedShare } = require('./pixels.js');

const SIZE = { width: 450, height: 800 };
// A drag turns the tower 50 degrees per canvas width; these steps cover four fifths of it, 40 degrees,
// one step a frame (the game takes at most 100 pixels from one event).
const DRAG_XS = Array.from({ length: 13 }, (_, i) => 45 + i * 30);
const DRAG_Y = SIZE.height / 2; // between the score and the drag guide, on no HUD button
const SETTLE_FRAMES = 10; // after the release, for the fling to die down

// A 40-degree turn changes about a sixth of the first ring's sides (17% on this tower); a still tower
// changes next to nothing there (at most 0.4% seen, while the camera settles over the first bounces).
// The margins sit well inside both.
const TURNED = 0.05;
const STILL = 0.01;

const percent = (share) => (100 * share).toFixed(2) + '%';
const frameCount = (page) => page.evaluate(() => window.ringfallFrames);
const bounces = (page) =>
  page.evaluate(() => window.ringfallTrace().filter((line) => line.name === 'Messenger_BallHitPlatform').length);

// A first visit of the day opens with the daily bonus over the game; it is closed as a player would,
// with Backspace, and the tests go on once its closing has ended.
async function closeDailyBonus(page) {
  const open = () =>
    page.evaluate(() =>
      window.ringfallTrace()
        .filter((line) => line.kind === 'ui' && line.screen === 'dialogDailyBonus')
        .map((line) => line.open)
        .pop(),
    );
  if (!(await open())) return;
  await page.keyboard.press('Backspace');
  await page.waitForFunction(
    () =>
      window.ringfallTrace()
        .filter((line) => line.kind === 'ui' && line.screen === 'dialogDailyBonus')
        .pop().open === false,
    null,
    { polling: 100 },
  );
}

// The game on a fixed seed (the same tower every time), once its first run is under way and the camera
// has come to rest above the ball's first bounces.
async function openPlaying(options = {}) {
  const browser = await launch({ viewport: SIZE, deviceScaleFactor: 1, ...options });
  const { page } = browser;
  await openGame(page, gameUrl('?seed=1&trace=1'), 5);
  await coverGone(page);
  await closeDailyBonus(page);
  await page.waitForFunction(
    () => window.ringfallTrace().filter((line) => line.name === 'Messenger_BallHitPlatform').length >= 2,
    null,
    { polling: 100 },
  );
  return browser;
}

// The mouse as finger 0, and a finger of the touch screen (through the DevTools protocol, as a phone's
// touches come: no mouse events made up from them).
const pointers = {
  async mouse({ page }) {
    return {
      down: async (x, y) => {
        await page.mouse.move(x, y);
        await page.mouse.down();
      },
      move: (x, y) => page.mouse.move(x, y),
      up: () => page.mouse.up(),
    };
  },
  async touch({ page, context }) {
    const cdp = await context.newCDPSession(page);
    const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    return {
      down: (x, y) => send('touchStart', [{ x, y, id: 1 }]),
      move: (x, y) => send('touchMove', [{ x, y, id: 1 }]),
      up: () => send('touchEnd', []),
    };
  },
};

async function dragAcross(page, pointer) {
  await pointer.down(DRAG_XS[0], DRAG_Y);
  await nextFrames(page, 1);
  for (const x of DRAG_XS.slice(1)) {
    await pointer.move(x, DRAG_Y);
    await nextFrames(page, 1);
  }
  await pointer.up();
  await nextFrames(page, SETTLE_FRAMES);
}

test('a drag across the canvas turns the tower on screen, by mouse and by touch; without one it stands still', async () => {
  let longest = 0; // frames from the first screenshot to the last of the slowest drag
  for (const kind of ['mouse', 'touch']) {
    const browser = await openPlaying({ hasTouch: kind === 'touch' });
    try {
      const { page } = browser;
      const pointer = await pointers[kind](browser);
      const startFrame = await frameCount(page);
      const before = await canvasShot(page);
      await dragAcross(page, pointer);
      const after = await canvasShot(page);
      longest = Math.max(longest, (await frameCount(page)) - startFrame);

      const phases = (await stats(page)).touches.map((t) => t.phase);
      assert.deepEqual([phases[0], phases.at(-1)], ['Began', 'Ended'], `${kind}: the game saw the whole drag`);
      const share = changedShare(before, after, TOWER_SIDES);
      assert.ok(share > TURNED, `${kind}: only ${percent(share)} of the tower's sides changed`);
      assert.deepEqual(browser.errors, [], kind);
    } finally {
      await browser.close();
    }
  }

  // The control: the same game for as many frames as the slowest drag took, with nobody touching it.
  const browser = await openPlaying();
  try {
    const { page } = browser;
    const bouncesBefore = await bounces(page);
    const before = await canvasShot(page);
    await nextFrames(page, longest);
    const after = await canvasShot(page);
    const share = changedShare(before, after, TOWER_SIDES);
    assert.ok(share < STILL, `without a drag ${percent(share)} of the tower's sides changed`);
    assert.ok((await bounces(page)) > bouncesBefore, 'the ball bounced meanwhile');
    assert.deepEqual((await stats(page)).touches, []);
  } finally {
    await browser.close();
  }
});

test('the ball keeps bouncing on the first ring: on screen, in the game, and the run goes on', async () => {
  const browser = await openPlaying();
  try {
    const { page } = browser;
    const first = await bounces(page);
    // Screenshots a few frames apart until the ball has landed twice more: the ball's path changes
    // between them (it rises and falls), the tower beside it does not.
    let previous = await canvasShot(page);
    let moved = 0;
    let shots = 0;
    while ((await bounces(page)) < first + 2 || shots < 4) {
      await nextFrames(page, 4);
      const shot = await canvasShot(page);
      if (changedShare(previous, shot, BALL_PATH) > 0.02) ++moved;
      const sides = changedShare(previous, shot, TOWER_SIDES);
      assert.ok(sides < STILL, `the tower's sides changed by ${percent(sides)} between two screenshots`);
      previous = shot;
      ++shots;
      assert.ok(shots < 60, 'the ball stopped landing');
    }
    assert.ok(moved >= 2, `the ball's path changed between ${moved} of ${shots} pairs of screenshots`);
    const names = (await page.evaluate(() => window.ringfallTrace())).map((line) => line.name);
    assert.ok(!names.includes('Messenger_GameFail'), 'the ball died on the first ring');
    assert.ok(!names.includes('Messenger_PassPlatform'), 'the ball fell through the first ring untouched');
  } finally {
    await browser.close();
  }
});
