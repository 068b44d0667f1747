#!/usr/bin/env -S node --no-warnings
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a WebAssembly program built for WASI under node, as a command line
// program: its arguments, standard streams and exit status pass through.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
// wasiImport rather than getImportObject(): Debian 12's node 18 has only the former.
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
