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
