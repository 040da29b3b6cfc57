// Input from the page reaches the game: the mouse as finger 0, touches with their own ids, positions in
// drawing-buffer pixels from the bottom-left, Escape and the browser's back navigation as the back key,
// and sound that starts with a tap.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, nextFrames, stats, gameUrl } = require('./browser.js');

// The touch changes the game saw, without the frame numbers.
async function touchesSeen(page) {
  return (await stats(page)).touches.map(({ id, phase, x, y }) => ({ id, phase, x, y }));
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

// Headless Chromium lets audio start without a gesture whatever its autoplay flag says. This makes the
// page's sound behave as on a phone's first visit: a context made before the player did anything starts
// suspended, resume() starts it only while a tap or key is being handled (user activation), and every
// sound the game starts is noted with the state its context was in.
function phoneAutoplayRule() {
  const Native = window.AudioContext;
  const resume = Native.prototype.resume;
  Native.prototype.resume = function () {
    if (!navigator.userActivation.isActive) {
      return Promise.reject(new DOMException('no gesture: the context may not start', 'NotAllowedError'));
    }
    return resume.call(this);
  };
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      if (!navigator.userActivation.hasBeenActive) this.suspend();
    }
  };
  window.soundStarts = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.soundStarts.push(this.context.state);
    return start.apply(this, args);
  };
}

test('sound waits for the first tap, starts with it and plays; it resumes on the next tap after an interruption', async () => {
  const taps = {
    click: (browser) => browser.page.mouse.click(200, 400),
    touch: async (browser, cdp) => {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 200, y: 400, id: 3 }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    },
  };
  for (const [kind, tap] of Object.entries(taps)) {
    const browser = await launch({ hasTouch: kind === 'touch' });
    try {
      const { page, context } = browser;
      await context.addInitScript(phoneAutoplayRule);
      // Until the tap, only plain DevTools calls: playwright's own evaluate counts as a user gesture.
      const cdp = await context.newCDPSession(page);
      const evaluate = async (expression) =>
        (await cdp.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true })).result.value;
      const until = async (expression, what) => {
        for (const end = Date.now() + 60000; !(await evaluate(expression)); ) {
          assert.ok(Date.now() < end, `${kind}: ${what}`);
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
      };
      const states = () => evaluate('window.ringfallAudioStates().join()');
      await page.goto(gameUrl());
      await until('window.ringfallFrames >= 60', 'the game runs');
      assert.equal(await evaluate('navigator.userActivation.hasBeenActive'), false, `${kind}: no gesture yet`);
      assert.equal(await states(), 'suspended', `${kind}: the game's one audio context, before any tap`);

      await tap(browser, cdp);
      await until("window.ringfallAudioStates()[0] === 'running'", 'the tap started the sound');
      // The ball goes on landing on piano keys, each a note: sounds start on the running context.
      const startsBefore = await evaluate("window.soundStarts.filter((s) => s === 'running').length");
      await until(`window.soundStarts.filter((s) => s === 'running').length > ${startsBefore}`, 'notes play');

      // An interruption (a call, another app's sound) suspends it again; the next tap brings it back.
      await evaluate('window.ringfallAudioContexts()[0].suspend()');
      await nextFrames(page, 10);
      assert.equal(await states(), 'suspended', `${kind}: after the interruption`);
      await tap(browser, cdp);
      await until("window.ringfallAudioStates()[0] === 'running'", 'the next tap resumed the sound');
      assert.equal(await evaluate('window.ringfallAudioContexts().length'), 1, `${kind}: still one context`);
    } finally {
      await browser.close();
    }
  }
});
