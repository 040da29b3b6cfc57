// A static file server for the web build, on 127.0.0.1 at a free port, for the browser tests and
// scripts/play --web. It serves one folder, nothing outside it, with the types browsers insist on
// (application/wasm for streaming compilation). As static hosts do, it names each file's content with
// an ETag and answers a request that already has that content with 304 Not Modified; "no-cache" makes
// the browser ask every time, so a rebuilt file is never taken from its cache.
'use strict';

const crypto = require('node:crypto');
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Resolves to {server, url} once listening. `port` 0 picks a free one. `onAnswer(pathname, status, body)`,
// when given, is told of every answer sent (body empty for 304 and errors): what the browser loaded.
function serve(folder, port = 0, host = '127.0.0.1', onAnswer = null) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const answer = (status, headers, body = Buffer.alloc(0)) => {
      response.writeHead(status, headers).end(body);
      if (onAnswer) onAnswer(pathname, status, body);
    };
    const file = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    if (file !== root && !file.startsWith(root + path.sep)) {
      answer(403, {});
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        answer(404, { 'Content-Type': 'text/plain' }, Buffer.from('not found\n'));
        return;
      }
      const etag = '"' + crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 22) + '"';
      const headers = { ETag: etag, 'Cache-Control': 'no-cache' };
      if (request.headers['if-none-match'] === etag) {
        answer(304, headers);
        return;
      }
      answer(200, { ...headers, 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' }, bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      resolve({ server, url: `http://${host}:${server.address().port}/` });
    });
  });
}

module.exports = { serve };

// node server.js FOLDER [PORT]: serve until stopped.
if (require.main === module) {
  const [folder = '.', port = '0'] = process.argv.slice(2);
  serve(folder, Number(port)).then(
    ({ url }) => console.log(`serving ${path.resolve(folder)}: open ${url}index.html (Ctrl-C stops)`),
    (error) => {
      console.error(`cannot serve on port ${port}: ${error.message}`);
      process.exit(1);
    },
  );
}
