// The page is an installable web app: a second visit starts from the browser's cache, without the
// network, and a new build takes the old one's place in the cache on the visit after it is served.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, openGame, waitForFrames } = require('./browser.js');
const { serve } = require('./server.js');

const web = path.resolve(process.env.RINGFALL_WEB_DIR || path.join(__dirname, '..', '..', 'build-web'));

// A copy of the web build served by a server of the test's own, so that the test can stop it (the
// network gone) and change the build under the page.
async function servedCopy() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ringfall-web-'));
  fs.cpSync(web, folder, { recursive: true });
  const { server, url } = await serve(folder);
  let open = true;
  return {
    folder,
    url: new URL('index.html', url).href,
    close() {
      if (!open) return;
      open = false;
      server.close();
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Waits until an asynchronous check in the page holds (playwright's waitForFunction takes a promise for
// a true value), for at most `seconds`.
async function until(page, check, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await page.evaluate(check)) return;
    await page.waitForTimeout(250);
  }
  assert.fail(`waited ${seconds} s for ${check}`);
}

// Opens the game and waits until the service worker holds every file of the build.
async function openAndCache(page, url) {
  await openGame(page, url, 5);
  assert.equal(await page.evaluate(() => window.ringfallOffline()), true, 'the service worker is installed');
  return page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith('ringfall-'));
    const entries = names.length === 1 ? await (await caches.open(names[0])).keys() : [];
    return { names, files: entries.map((request) => new URL(request.url).pathname.split('/').pop()).sort() };
  });
}

test('a second visit plays without the network', async () => {
  const site = await servedCopy();
  const browser = await launch();
  try {
    const cache = await openAndCache(browser.page, site.url);
    assert.equal(cache.names.length, 1, JSON.stringify(cache.names));
    for (const file of ['index.html', 'ringfall.js', 'ringfall.wasm', 'ringfall.data', 'host.js']) {
      assert.ok(cache.files.includes(file), `${file} is cached: ${cache.files.join(' ')}`);
    }
    await browser.context.setOffline(true);
    site.close();
    await browser.page.reload();
    await waitForFrames(browser.page, 30);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
    site.close();
  }
});

test('a new build replaces the cached one on the next visit', async () => {
  const site = await servedCopy();
  const browser = await launch();
  try {
    const first = await openAndCache(browser.page, site.url);
    // A new build: another page style and another worker digest.
    fs.appendFileSync(path.join(site.folder, 'styles.css'), '\n/* new build */\n');
    const worker = path.join(site.folder, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const BUILD = '[^']*'/, "const BUILD = 'next'"));
    // The next visit is served from the old cache while the new worker fetches the new build. When the
    // browser looks for a new worker is its own choice (Chromium's varies from a minute after a reload to
    // never within three), so the test has it look on the reload, as its developer tools' "update on
    // reload" does, and checks what the worker does with the new build.
    const devtools = await browser.context.newCDPSession(browser.page);
    await devtools.send('ServiceWorker.enable');
    await devtools.send('ServiceWorker.setForceUpdateOnPageLoad', { forceUpdateOnPageLoad: true });
    await browser.page.reload();
    await waitForFrames(browser.page, 5);
    await until(
      browser.page,
      async () => {
        const names = (await caches.keys()).filter((name) => name.startsWith('ringfall-'));
        return names.length === 1 && names[0] === 'ringfall-next';
      },
    );
    const style = await browser.page.evaluate(async () => {
      const cache = await caches.open('ringfall-next');
      const hit = await cache.match(new URL('styles.css', location.href).href);
      return hit ? hit.text() : 'not cached: ' + (await cache.keys()).map((r) => r.url).join(' ');
    });
    assert.match(style, /new build/);
    assert.notEqual(first.names[0], 'ringfall-next');
  } finally {
    await browser.close();
    site.close();
  }
});

test('the page names its manifest, and the manifest its icons', async () => {
  const site = await servedCopy();
  const browser = await launch();
  try {
    await openGame(browser.page, site.url, 1);
    const found = await browser.page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const manifest = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const image = new Image();
        image.src = new URL(icon.src, link.href).href;
        await image.decode();
        icons.push({ sizes: icon.sizes, size: `${image.naturalWidth}x${image.naturalHeight}` });
      }
      return { manifest, icons };
    });
    assert.equal(found.manifest.display, 'fullscreen');
    assert.equal(found.manifest.orientation, 'portrait');
    assert.ok(found.icons.length >= 2);
    for (const icon of found.icons) assert.equal(icon.size, icon.sizes);
  } finally {
    await browser.close();
    site.close();
  }
});
