// The page: it loads, the game draws into the canvas and removes the loading cover itself, and the
// canvas fills a phone held upright but keeps 9:16 on wider screens, with a drawing buffer as sharp as
// the screen's pixel ratio.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, waitForFrames, stats, gameUrl } = require('./browser.js');
const { decodePng, colourCounts } = require('./png.js');

test('the page loads, draws frames and the game removes the loading cover', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    await openGame(page, gameUrl(), 5);
    const first = await stats(page);
    await waitForFrames(page, first.frames + 30);
    assert.ok((await stats(page)).frames > first.frames, 'the frame counter advances');

    // The game hides the cover; it fades out.
    await page.waitForFunction(() => getComputedStyle(document.getElementById('cover')).opacity === '0');
    const shot = decodePng(await page.locator('#canvas').screenshot());
    const colours = colourCounts(shot);
    const now = await stats(page);
    if (now.cameras > 0) {
      // A scene with a camera draws more than its background.
      assert.ok(colours.length > 1, `a drawn scene has more than one colour, got ${colours[0].rgb} only`);
    } else {
      // No camera in the scene yet: the renderer clears the frame to black, and that is what shows.
      assert.deepEqual(colours, [{ rgb: '#000000', count: shot.width * shot.height }]);
    }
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
      const buffer = c.css.map((v) => Math.round(v * c.ratio));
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
