// The page: it loads, the game draws the tower into the canvas and removes the loading cover itself, and the
// canvas fills a phone held upright but keeps 9:16 on wider screens, with a drawing buffer as sharp as
// the screen's pixel ratio, up to 2 (a phone at 3 would fill 2.25 times the pixels for little to see).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, nextFrames, coverGone, stats, gameUrl } = require('./browser.js');
const { TOWER_SIDES, COLUMN_EDGES, canvasShot, shareUnlikeBackground } = require('./pixels.js');

test('the page loads, the game removes the loading cover and draws the tower and the HUD', async () => {
  const browser = await launch({ viewport: { width: 450, height: 800 }, deviceScaleFactor: 1 });
  try {
    const { page } = browser;
    await openGame(page, gameUrl('?seed=1'), 5);
    await nextFrames(page, 30);
    // The game hides the cover; it fades out.
    await coverGone(page);
    const shot = await canvasShot(page);
    const drawn = await stats(page);
    const what = `the last frame drew ${drawn.draws} by ${drawn.cameras} cameras and ${drawn.uiDraws} for the HUD`;
    assert.ok(drawn.cameras > 0 && drawn.draws > 0 && drawn.uiDraws > 0, what);
    // The column stands out from the background beside it, and the first ring's keys fill much of the
    // ring's sides (the rest is the gap and the background behind it).
    const column = shareUnlikeBackground(shot, COLUMN_EDGES);
    assert.ok(column > 0.9, `only ${(100 * column).toFixed(1)}% of the column's edges are not background`);
    const ring = shareUnlikeBackground(shot, TOWER_SIDES);
    assert.ok(ring > 0.3, `only ${(100 * ring).toFixed(1)}% of the first ring's sides are not background`);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
});

test('the canvas fills a portrait phone, keeps 9:16 elsewhere and follows the pixel ratio', async () => {
  const cases = [
    { what: 'phone held upright', viewport: [390, 844], ratio: 3, css: [390, 844] },
    { what: 'narrow phone', viewport: [360, 800], ratio: 2, css: [360, 800] },
    { what: 'exactly 9:16', viewport: [450, 800], ratio: 1, css: [450, 800] },
    { what: 'square window', viewport: [800, 800], ratio: 2, css: [450, 800] },
    { what: 'desktop', viewport: [1280, 720], ratio: 1, css: [405, 720] },
    { what: 'desktop at 1.5', viewport: [1280, 720], ratio: 1.5, css: [405, 720] },
  ];
  for (const c of cases) {
    const browser = await launch({
      viewport: { width: c.viewport[0], height: c.viewport[1] },
      deviceScaleFactor: c.ratio,
    });
    try {
      const { page } = browser;
      await openGame(page, gameUrl(), 3);
      const seen = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return { css: [box.width, box.height], buffer: [canvas.width, canvas.height], left: box.left };
      });
      const buffer = c.css.map((v) => Math.round(v * Math.min(c.ratio, 2)));
      assert.deepEqual(seen.css, c.css, c.what);
      assert.deepEqual(seen.buffer, buffer, c.what);
      assert.equal(seen.left, (c.viewport[0] - c.css[0]) / 2, `${c.what}: centred`);
      assert.deepEqual((await stats(page)).screen, buffer, `${c.what}: the game's screen size`);
    } finally {
      await browser.close();
    }
  }
});

test('a resized window reaches the game as a new screen size', async () => {
  const browser = await launch({ viewport: { width: 450, height: 800 } });
  try {
    const { page } = browser;
    await openGame(page, gameUrl(), 3);
    assert.deepEqual((await stats(page)).screen, [450, 800]);
    await page.setViewportSize({ width: 600, height: 900 });
    await page.waitForFunction(() => window.ringfallStats().screen[1] === 900);
    assert.deepEqual((await stats(page)).screen, [506, 900]); // 900 * 9 / 16 = 506.25
  } finally {
    await browser.close();
  }
});

// SwiftShader fills pixels on the processor: by default the game draws its 3D scene at a share of a
// phone's canvas (about 540 x 960 pixels of it) and the HUD over it at the canvas's size; ?scale=1 draws
// the scene at full size, and a value out of 0.25 to 1 stops the page with the reason.
test('the 3D scene is drawn at a share of a large canvas in a software browser, as ?scale= says', async () => {
  const cases = [
    { query: '', scene: [489, 1059] },
    { query: '&scale=1', scene: [780, 1688] },
    { query: '&scale=0.5', scene: [390, 844] },
  ];
  const browser = await launch({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
  try {
    const { page } = browser;
    for (const c of cases) {
      await openGame(page, gameUrl(`?seed=1${c.query}`), 5);
      await nextFrames(page, 30);
      await coverGone(page);
      const drawn = await stats(page);
      assert.deepEqual(drawn.screen, [780, 1688], `${c.query}: the canvas`);
      assert.deepEqual(drawn.scene, c.scene, `${c.query}: the scene`);
      const shot = await canvasShot(page);
      const column = shareUnlikeBackground(shot, COLUMN_EDGES);
      assert.ok(column > 0.9, `${c.query}: only ${(100 * column).toFixed(1)}% of the column's edges drawn`);
      const ring = shareUnlikeBackground(shot, TOWER_SIDES);
      assert.ok(ring > 0.3, `${c.query}: only ${(100 * ring).toFixed(1)}% of the ring's sides drawn`);
    }
    assert.deepEqual(browser.errors, []);
    for (const value of ['0.1', '2', 'half']) {
      await page.goto(gameUrl(`?seed=1&scale=${value}`));
      const says = `?scale=: '${value}' is not a number from 0.25 to 1`;
      await page.waitForFunction((text) => document.getElementById('status').textContent.startsWith(text), says, {
        polling: 100,
      });
      assert.equal(await page.evaluate(() => window.ringfallFrames || 0), 0, `?scale=${value}: no game frame runs`);
    }
  } finally {
    await browser.close();
  }
});
