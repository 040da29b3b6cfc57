#!/usr/bin/env node
// Figures of the web build in headless Chromium (SwiftShader, no GPU): what a first visit downloads (raw
// and gzip -9, every answer of the server, the service worker's included), the time from navigation to
// the game's first drawn frame (median of fresh loads, and of second visits served offline from the
// service worker's cache), and the frame times of the running game (median and 95th percentile). It measures and prints; it asserts
// nothing, and it is no test: the figures depend on the machine and on what else runs on it (the load
// average is printed with them). Needs build-web/ (scripts/web) and tests/web's node_modules (npm ci).
//
//   node tests/web/measure.js [seconds of play per size, default 10] [fresh loads, default 5]
'use strict';

const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve } = require('./server.js');
const { launch } = require('./browser.js');

const web = path.resolve(process.env.RINGFALL_WEB_DIR || path.join(__dirname, '..', '..', 'build-web'));
const playSeconds = Number(process.argv[2] || 10);
const loads = Number(process.argv[3] || 5);

// The page sizes the frame times are measured at: a phone's, and a small desktop window's; the phone's
// also with the 3D scene at the canvas's full size (?scale=1) rather than the software rasteriser's
// default share of it.
const SIZES = [
  { what: 'phone 390 x 844 at 3', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { what: 'phone 390 x 844 at 3, ?scale=1', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, query: '&scale=1' },
  { what: 'window 450 x 800 at 1', viewport: { width: 450, height: 800 }, deviceScaleFactor: 1 },
];

const kib = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KiB';
const ms = (value) => value.toFixed(1) + ' ms';
function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}
const median = (values) => percentile(values, 0.5);

// Runs in the page before its scripts: times every display-refresh callback in which the game ran a
// frame (window.ringfallFrames went up), as [start, end] in the page's clock (0 is the navigation).
function timeGameFrames() {
  window.gameFrameTimes = [];
  // When the runtime is ready (the files downloaded, the wasm compiled): what follows, to the end of the
  // first frame, is the game's own start (main, then its first frame).
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      if (!value || value.timedReady) return;
      const ready = value.onRuntimeInitialized;
      value.timedReady = true;
      value.onRuntimeInitialized = function () {
        window.runtimeReadyAt = performance.now();
        if (ready) return ready.apply(this, arguments);
      };
    },
  });
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const frames = window.ringfallFrames || 0;
      const start = performance.now();
      callback(time);
      if ((window.ringfallFrames || 0) > frames) window.gameFrameTimes.push([start, performance.now()]);
    });
}

async function openTimed(url, options = {}) {
  const browser = await launch(options);
  await browser.context.addInitScript(timeGameFrames);
  return browser;
}

// What a first visit downloads: every answer the server sent while the page loaded, started the game
// and its service worker filled the cache for offline play (the worker asks again for the files the page
// has just loaded; the server answers those with 304 Not Modified, which costs no body). Each body is
// counted raw and as gzip -9 would send it.
async function downloads(url, answers) {
  const browser = await openTimed(url);
  answers.length = 0;
  await browser.page.goto(url);
  await browser.page.waitForFunction(() => window.ringfallFrames > 10);
  const offline = await browser.page.evaluate(() => window.ringfallOffline());
  await browser.page.waitForTimeout(500); // the manifest's icons come after the page, in their own time
  await browser.close();
  const rows = new Map();
  for (const { name, status, body } of answers) {
    const row = rows.get(name) || { name, requests: 0, notModified: 0, raw: 0, gzip: 0 };
    row.requests += 1;
    if (status === 304) row.notModified += 1;
    if (body.length) {
      row.raw += body.length;
      row.gzip += zlib.gzipSync(body, { level: 9 }).length;
    }
    rows.set(name, row);
  }
  const sorted = [...rows.values()].sort((a, b) => a.name.localeCompare(b.name));
  console.log(`download, every answer of a first visit (service worker ${offline ? 'installed' : 'absent'}):`);
  for (const r of sorted) {
    const asked = r.requests > 1 ? ` (asked ${r.requests}x, ${r.notModified} not modified)` : '';
    console.log(`  ${r.name.padEnd(22)} ${kib(r.raw)} raw ${kib(r.gzip)} gzip${asked}`);
  }
  const sum = (key) => sorted.reduce((total, r) => total + r[key], 0);
  console.log(`  ${'all'.padEnd(22)} ${kib(sum('raw'))} raw ${kib(sum('gzip'))} gzip`);
}

async function firstFrames(url) {
  const ends = [];
  const readies = [];
  for (let i = 0; i < loads; ++i) {
    const browser = await openTimed(url); // a fresh profile: nothing cached
    await browser.page.goto(url);
    await browser.page.waitForFunction(() => window.gameFrameTimes.length > 0);
    ends.push(await browser.page.evaluate(() => window.gameFrameTimes[0][1]));
    readies.push(await browser.page.evaluate(() => window.runtimeReadyAt || 0));
    await browser.close();
  }
  console.log(
    `navigation to the end of the first game frame: median ${ms(median(ends))} of ${loads} fresh loads ` +
      `(${ends.map((v) => v.toFixed(0)).join(', ')} ms)`,
  );
  const starts = ends.map((end, i) => end - readies[i]);
  console.log(
    `  of which the runtime ready (files, wasm compiled): median ${ms(median(readies))}; ` +
      `the game's start after it (main and the first frame): median ${ms(median(starts))}`,
  );
}

// A second visit: the first load fills the service worker's cache, then the same profile opens the page
// again, with the network cut off, so every file comes from the cache.
async function secondVisits(url) {
  const ends = [];
  for (let i = 0; i < loads; ++i) {
    const browser = await openTimed(url);
    await browser.page.goto(url);
    const offline = await browser.page.evaluate(() => window.ringfallOffline());
    if (!offline) {
      console.log('second visit: no service worker in this browser');
      await browser.close();
      return;
    }
    await browser.context.setOffline(true);
    const page = await browser.context.newPage();
    await browser.page.close();
    await page.goto(url);
    await page.waitForFunction(() => window.gameFrameTimes.length > 0);
    ends.push(await page.evaluate(() => window.gameFrameTimes[0][1]));
    await browser.close();
  }
  console.log(
    `second visit, offline, navigation to the end of the first game frame: median ${ms(median(ends))} of ` +
      `${loads} loads (${ends.map((v) => v.toFixed(0)).join(', ')} ms)`,
  );
}

async function frameTimes(url, size) {
  const browser = await openTimed(url, { viewport: size.viewport, deviceScaleFactor: size.deviceScaleFactor });
  const { page } = browser;
  await page.goto(url + (size.query || ''));
  // The first second is loading and the first run's set-up; the figures are of play after it.
  await page.waitForFunction(() => window.ringfallFrames > 60);
  const from = await page.evaluate(() => window.gameFrameTimes.length);
  await page.waitForTimeout(playSeconds * 1000);
  const times = (await page.evaluate(() => window.gameFrameTimes)).slice(from);
  const { screen, scene } = await page.evaluate(() => window.ringfallStats());
  await browser.close();
  const work = times.map(([start, end]) => end - start);
  const intervals = times.slice(1).map(([start], i) => start - times[i][0]);
  console.log(
    `${size.what} (canvas ${screen[0]} x ${screen[1]}, scene ${scene[0]} x ${scene[1]}), ` +
      `${times.length} frames in ${playSeconds} s: ` +
      `work in a frame median ${ms(median(work))}, p95 ${ms(percentile(work, 0.95))}; ` +
      `frame to frame median ${ms(median(intervals))}, p95 ${ms(percentile(intervals, 0.95))}`,
  );
}

async function main() {
  const answers = [];
  const { server, url } = await serve(web, 0, '127.0.0.1', (name, status, body) => answers.push({ name, status, body }));
  const page = url + 'index.html?seed=1';
  try {
    console.log(`${os.cpus().length} cores, load average ${os.loadavg().map((v) => v.toFixed(1)).join(' ')}`);
    await downloads(page, answers);
    await firstFrames(page);
    await secondVisits(page);
    for (const size of SIZES) await frameTimes(page, size);
    console.log(`load average ${os.loadavg().map((v) => v.toFixed(1)).join(' ')}`);
  } finally {
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
