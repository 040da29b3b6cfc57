// Input from the page reaches the game: the mouse as finger 0, touches with their own ids, positions in
// drawing-buffer pixels from the bottom-left, Escape and the browser's back navigation as the back key,
// and sound that starts with a tap.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, waitForFrames, stats, gameUrl } = require('./browser.js');

// The touch changes the game saw, without the frame numbers.
async function touchesSeen(page) {
  return (await stats(page)).touches.map(({ id, phase, x, y }) => ({ id, phase, x, y }));
}

async function nextFrames(page, count = 3) {
  await waitForFrames(page, (await stats(page)).frames + count);
}

test('a mouse drag is finger 0, in buffer pixels from the bottom-left, even when it leaves the canvas', async () => {
  // A desktop window: the 9:16 canvas (405 x 720 CSS pixels) sits in the middle, at a ratio of 2.
  const browser = await launch({ viewport: { width: 1285, height: 720 }, deviceScaleFactor: 2 });
  try {
    const { page } = browser;
    await openGame(page, gameUrl(), 3);
    const left = (1285 - 405) / 2; // whole CSS pixels: mouse positions are
    await page.mouse.move(left + 100, 620);
    await nextFrames(page);
    await page.mouse.down();
    await nextFrames(page);
    await page.mouse.move(left + 300, 620);
    await nextFrames(page);
    await page.mouse.move(left - 50, 100); // past the canvas's left edge
    await nextFrames(page);
    await page.mouse.up();
    await nextFrames(page);
    assert.deepEqual(await touchesSeen(page), [
      { id: 0, phase: 'Began', x: 200, y: 200 },
      { id: 0, phase: 'Moved', x: 600, y: 200 },
      { id: 0, phase: 'Moved', x: -100, y: 1240 },
      { id: 0, phase: 'Ended', x: -100, y: 1240 },
    ]);
  } finally {
    await browser.close();
  }
});

test('touches keep their own ids and make up no mouse events', async () => {
  const browser = await launch({ viewport: { width: 450, height: 800 }, deviceScaleFactor: 1, hasTouch: true });
  try {
    const { page, context } = browser;
    await openGame(page, gameUrl(), 3);
    const cdp = await context.newCDPSession(page);
    const touch = async (type, touchPoints) => {
      await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
      await nextFrames(page);
    };
    await touch('touchStart', [{ x: 100, y: 700, id: 5 }]);
    await touch('touchStart', [
      { x: 100, y: 700, id: 5 },
      { x: 300, y: 200, id: 8 },
    ]);
    await touch('touchMove', [
      { x: 150, y: 650, id: 5 },
      { x: 300, y: 200, id: 8 },
    ]);
    await touch('touchEnd', []);
    const seen = await touchesSeen(page);
    assert.deepEqual(seen, [
      { id: 5, phase: 'Began', x: 100, y: 100 },
      { id: 8, phase: 'Began', x: 300, y: 600 },
      { id: 5, phase: 'Moved', x: 150, y: 150 },
      { id: 5, phase: 'Ended', x: 150, y: 150 },
      { id: 8, phase: 'Ended', x: 300, y: 600 },
    ]);
  } finally {
    await browser.close();
  }
});

test('Escape and the browser going back are the back key, and the page stays', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    const url = gameUrl();
    await openGame(page, url, 3);
    assert.equal((await stats(page)).backReleases, 0);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.ringfallStats().backReleases === 1);
    // A tap first: history entries a page adds are only kept for the back button once the player
    // has done something there.
    await page.mouse.click(200, 400);
    for (let n = 2; n <= 3; ++n) {
      await page.evaluate(() => history.back());
      await page.waitForFunction((count) => window.ringfallStats().backReleases === count, n);
    }
    assert.equal(page.url(), url);
    assert.ok((await stats(page)).frames > 3, 'still the same running game');
  } finally {
    await browser.close();
  }
});

test('a suspended sound context resumes on the next tap, every time', async () => {
  // Headless Chromium starts audio without a gesture, so the test suspends the game's context the way a
  // phone browser starts it (or an incoming call interrupts it) and taps.
  const browser = await launch();
  try {
    const { page, context } = browser;
    await openGame(page, gameUrl(), 10);
    // Through plain CDP: playwright's own evaluate counts as a user gesture.
    const cdp = await context.newCDPSession(page);
    const evaluate = async (expression) =>
      (await cdp.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true })).result.value;
    const state = () => evaluate('window.ringfallAudioStates().join()');
    assert.equal(await evaluate('window.ringfallAudioStates().length'), 1, 'the game opened one audio context');
    for (let tap = 1; tap <= 2; ++tap) {
      await evaluate('window.ringfallAudioContexts()[0].suspend()');
      await nextFrames(page, 10);
      assert.equal(await state(), 'suspended', `before tap ${tap}`);
      await page.mouse.click(200, 400);
      await page.waitForFunction(() => window.ringfallAudioStates()[0] === 'running');
    }
  } finally {
    await browser.close();
  }
});
