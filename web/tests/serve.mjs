// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for the built page on 127.0.0.1 and a free port, as
// a publishing host would serve it: the right types, gzip when asked for,
// and an entity tag, so that the browser asks again with If-None-Match and
// gets 304 with no body for a file it has.
// It keeps a log of what it was asked for and how many bytes each answer's
// body took, so that a test can tell what went over the network.
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export async function serve(root) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(normalize(root) + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      let body = await readFile(file);
      const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 32)}"`;
      if (request.headers['if-none-match'] === tag) {
        requests.push({ path, bytes: 0 });
        response.writeHead(304, { ETag: tag }).end();
        return;
      }
      const headers = {
        ETag: tag,
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
      };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && extname(file) !== '.png') {
        body = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      requests.push({ path, bytes: body.length });
      response.writeHead(200, headers).end(body);
    } catch {
      requests.push({ path, bytes: 0 });
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(resolve);
      }),
  };
}
