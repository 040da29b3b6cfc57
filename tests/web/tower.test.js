// The tower as the player sees it: a drag across the canvas turns it on screen, by mouse and by touch,
// and without one it stands still while the ball keeps bouncing in front of it. Every wait is counted in
// the game's frames, so a slow machine only makes the tests slower.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {
  launch,
  openGame,
  nextFrames,
  waitForFrames,
  coverGone,
  closeDailyBonus,
  stats,
  gameUrl,
} = require('./browser.js');
const { TOWER_SIDES, BALL_PATH, canvasShot, changedShare, shapeChangedShare } = require('./pixels.js');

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
const bounceFrames = (page) =>
  page.evaluate(() =>
    window.ringfallTrace()
      .filter((line) => line.name === 'Messenger_BallHitPlatform')
      .map((line) => line.frame),
  );
const bounces = async (page) => (await bounceFrames(page)).length;

// Every bounce lights the white keys of the ring for 0.4 s in the ring's next colour, one of three in
// turn, so the ring's look changes with the bounces even while the tower stands still. Screenshots
// meant to show the tower alone are taken at the same point of a bounce (AFTER_BOUNCE frames after it)
// and of the colour turn (a multiple of three bounces apart); `bounceShot` also returns the bounce it was taken after.
const AFTER_BOUNCE = 8;
async function bounceShot(page, sameTurnAs = null) {
  let target = (await bounces(page)) + 1;
  if (sameTurnAs !== null) while ((target - sameTurnAs) % 3 !== 0) ++target;
  await page.waitForFunction(
    (n) => window.ringfallTrace().filter((line) => line.name === 'Messenger_BallHitPlatform').length >= n,
    target,
    { polling: 50 },
  );
  const frame = (await bounceFrames(page))[target - 1];
  await waitForFrames(page, frame + AFTER_BOUNCE);
  return { shot: await canvasShot(page), bounce: target };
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
      const first = await bounceShot(page);
      const before = first.shot;
      const startFrame = await frameCount(page);
      await dragAcross(page, pointer);
      const after = (await bounceShot(page, first.bounce)).shot;
      longest = Math.max(longest, (await frameCount(page)) - startFrame);

      const phases = (await stats(page)).touches.map((t) => t.phase);
      assert.deepEqual([phases[0], phases.at(-1)], ['Began', 'Ended'], `${kind}: the game saw the whole drag`);
      const share = shapeChangedShare(before, after, TOWER_SIDES);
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
    const first = await bounceShot(page);
    const before = first.shot;
    const bouncesBefore = await bounces(page);
    await nextFrames(page, longest);
    const after = (await bounceShot(page, first.bounce)).shot;
    const share = shapeChangedShare(before, after, TOWER_SIDES);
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
    // Shots at the same point of a bounce, three bounces apart, and one a few frames after each: the
    // ball's path changes between the two (it rises and comes down again), the tower beside it does not
    // from one shot at the same point to the next.
    const first = await bounceShot(page);
    let previous = first.shot;
    let moved = 0;
    const pairs = 4;
    for (let pair = 0; pair < pairs; ++pair) {
      await nextFrames(page, 6);
      if (changedShare(previous, await canvasShot(page), BALL_PATH) > 0.02) ++moved;
      const { shot } = await bounceShot(page, first.bounce);
      const sides = shapeChangedShare(previous, shot, TOWER_SIDES);
      assert.ok(sides < STILL, `the tower's sides changed by ${percent(sides)} from one bounce to the next`);
      previous = shot;
    }
    assert.ok(moved >= 2, `the ball's path changed between ${moved} of ${pairs} pairs of screenshots`);
    const names = (await page.evaluate(() => window.ringfallTrace())).map((line) => line.name);
    assert.ok(!names.includes('Messenger_GameFail'), 'the ball died on the first ring');
    assert.ok(!names.includes('Messenger_PassPlatform'), 'the ball fell through the first ring untouched');
  } finally {
    await browser.close();
  }
});
