#!/usr/bin/env node
// Figures of the web build in headless Chromium (SwiftShader, no GPU): what the page downloads (raw and
// gzip), the time from navigation to the game's first frame, and the frame times of the running game.
// It measures and prints; it asserts nothing. Needs build-web/ (scripts/web).
//
//   node tests/web/measure.js [seconds of play, default 5] [runs of the load, default 5]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve } = require('./server.js');
const { launch } = require('./browser.js');

const web = path.resolve(process.env.RINGFALL_WEB_DIR || path.join(__dirname, '..', '..', 'build-web'));
const playSeconds = Number(process.argv[2] || 5);
const loads = Number(process.argv[3] || 5);

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KiB';
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

async function main() {
  const { server, url } = await serve(web);
  try {
    // What the page loads, as the browser asks for it.
    const browser = await launch();
    const files = new Set();
    browser.page.on('request', (request) => files.add(new URL(request.url()).pathname.slice(1)));
    await browser.page.goto(url + 'index.html');
    await browser.page.waitForFunction(() => window.ringfallStats && window.ringfallStats().frames > 0);
    await browser.close();
    let raw = 0;
    let gzip = 0;
    console.log('download (each file the page asked for):');
    for (const file of [...files].sort()) {
      const bytes = fs.readFileSync(path.join(web, file || 'index.html'));
      const packed = zlib.gzipSync(bytes, { level: 9 }).length;
      raw += bytes.length;
      gzip += packed;
      console.log(`  ${(file || '/').padEnd(16)} ${kb(bytes.length)} raw ${kb(packed)} gzip`);
    }
    console.log(`  ${'all'.padEnd(16)} ${kb(raw)} raw ${kb(gzip)} gzip`);

    // Navigation to the first frame, on a fresh profile each time (nothing cached).
    const firsts = [];
    for (let i = 0; i < loads; ++i) {
      const b = await launch();
      await b.page.goto(url + 'index.html');
      await b.page.waitForFunction(() => window.ringfallStats && window.ringfallStats().frames > 0);
      firsts.push(await b.page.evaluate(() => window.ringfallStats().firstFrameMs));
      await b.close();
    }
    console.log(`first frame after navigation: median ${median(firsts).toFixed(0)} ms over ${loads} loads ` +
      `(${firsts.map((ms) => ms.toFixed(0)).join(', ')})`);

    // Frame times while the game runs, in a phone-sized page.
    const b = await launch({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
    await b.page.goto(url + 'index.html');
    await b.page.waitForFunction(() => window.ringfallStats && window.ringfallStats().frames > 60);
    await b.page.waitForTimeout(playSeconds * 1000);
    const s = await b.page.evaluate(() => window.ringfallStats());
    await b.close();
    console.log(`frames at ${s.screen[0]} x ${s.screen[1]} (the last ${s.timedFrames}): ` +
      `work ${s.workMs.toFixed(2)} ms a frame (max ${s.workMaxMs.toFixed(2)}), ` +
      `${s.intervalMs.toFixed(2)} ms from frame to frame, ${s.draws} draws by ${s.cameras} cameras`);
  } finally {
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
