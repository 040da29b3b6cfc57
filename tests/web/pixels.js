// What the player sees, in numbers: screenshots of the canvas, the parts of it where the tower and the
// ball are, and how much of a part changed from one screenshot to the next.
//
// Parts are boxes in shares of the canvas ({x0, x1, y0, y1}, 0 to 1, y from the top), so they hold at
// any canvas size. They keep clear of the HUD's bands along the top and the bottom, and of the drag
// guide swinging above the bottom band: the HUD may change on its own without the tower moving.
'use strict';

const { decodePng } = require('./png.js');

// The first ring's two sides, left and right of the column. The ball bounces in front of the column, so
// these show the tower's turn and its keys lighting up as the ball bounces (shapeChangedShare looks
// through the lights).
const TOWER_SIDES = [
  { x0: 0.02, x1: 0.32, y0: 0.34, y1: 0.58 },
  { x0: 0.68, x1: 0.98, y0: 0.34, y1: 0.58 },
];
// The band in front of the column where the ball bounces on the first ring.
const BALL_PATH = [{ x0: 0.4, x1: 0.6, y0: 0.28, y1: 0.54 }];
// The column's two edges above the first ring, beside the ball's path.
const COLUMN_EDGES = [
  { x0: 0.35, x1: 0.39, y0: 0.33, y1: 0.43 },
  { x0: 0.61, x1: 0.65, y0: 0.33, y1: 0.43 },
];

async function canvasShot(page) {
  return decodePng(await page.locator('#canvas').screenshot());
}

function* pixelsOf(image, boxes) {
  for (const box of boxes) {
    const y1 = Math.round(box.y1 * image.height);
    const x1 = Math.round(box.x1 * image.width);
    for (let y = Math.round(box.y0 * image.height); y < y1; ++y) {
      for (let x = Math.round(box.x0 * image.width); x < x1; ++x) yield [x, y];
    }
  }
}

// The largest difference of the red, green and blue of two pixels.
function colourDistance(a, i, b, j) {
  return Math.max(
    Math.abs(a.rgba[i] - b.rgba[j]),
    Math.abs(a.rgba[i + 1] - b.rgba[j + 1]),
    Math.abs(a.rgba[i + 2] - b.rgba[j + 2]),
  );
}

const CLOSE = 32; // colours this close are the same surface (smooth shading, dithering)
const REACH = 2; // pixels a surface may move and still count as in place

// Whether image `b` has a pixel of (x, y)'s colour in `a` within REACH pixels of it.
function foundNear(a, b, x, y) {
  const i = (y * a.width + x) * 4;
  for (let dy = -REACH; dy <= REACH; ++dy) {
    for (let dx = -REACH; dx <= REACH; ++dx) {
      const bx = x + dx;
      const by = y + dy;
      if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
      if (colourDistance(a, i, b, (by * b.width + bx) * 4) <= CLOSE) return true;
    }
  }
  return false;
}

// The share (0 to 1) of the pixels in `boxes` that changed between two screenshots of the same size. A
// pixel counts as changed when neither screenshot shows its colour within a couple of pixels in the other,
// so edges that creep by a pixel (the camera settling after a bounce) count as unchanged while a ring
// turned by a few degrees moves its gaps and seams by tens of pixels.
function changedShare(a, b, boxes) {
  if (a.width !== b.width || a.height !== b.height) throw new Error('screenshots of different sizes');
  let changed = 0;
  let all = 0;
  for (const [x, y] of pixelsOf(a, boxes)) {
    ++all;
    if (!foundNear(a, b, x, y) || !foundNear(b, a, x, y)) ++changed;
  }
  return changed / all;
}

// The share of the pixels in `boxes` whose colour is far (more than `distance`) from the colour at the
// canvas's left edge in the same row: the background's vertical gradient there.
function shareUnlikeBackground(image, boxes, distance = 40) {
  let unlike = 0;
  let all = 0;
  for (const [x, y] of pixelsOf(image, boxes)) {
    ++all;
    if (colourDistance(image, (y * image.width + x) * 4, image, y * image.width * 4) > distance) ++unlike;
  }
  return unlike / all;
}

// Whether (x, y) shows something in front of the background: a colour far from the background's at the
// canvas's left edge in the same row.
function inFront(image, x, y, distance = 40) {
  return colourDistance(image, (y * image.width + x) * 4, image, y * image.width * 4) > distance;
}

// Whether `b` has a pixel within REACH of (x, y) that is in front of the background as (x, y) is in `a`.
function sameShapeNear(a, b, x, y) {
  const front = inFront(a, x, y);
  for (let dy = -REACH; dy <= REACH; ++dy) {
    for (let dx = -REACH; dx <= REACH; ++dx) {
      const bx = x + dx;
      const by = y + dy;
      if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
      if (inFront(b, bx, by) === front) return true;
    }
  }
  return false;
}

// As changedShare, but of the shapes in front of the background, whatever their colours: the tower's
// keys light up in changing colours as the ball bounces, while its outline, gaps and all, moves only
// when it turns.
function shapeChangedShare(a, b, boxes) {
  if (a.width !== b.width || a.height !== b.height) throw new Error('screenshots of different sizes');
  let changed = 0;
  let all = 0;
  for (const [x, y] of pixelsOf(a, boxes)) {
    ++all;
    if (!sameShapeNear(a, b, x, y) || !sameShapeNear(b, a, x, y)) ++changed;
  }
  return changed / all;
}

module.exports = {
  TOWER_SIDES,
  BALL_PATH,
  COLUMN_EDGES,
  canvasShot,
  changedShare,
  shapeChangedShare,
  shareUnlikeBackground,
};
