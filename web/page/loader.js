// SPDX-License-Identifier: GPL-3.0-or-later
// Loads merotron.wasm and wraps its bridge: strings go in and out as UTF-8,
// state and design come back as JSON. The module asks the system for little
// (writing to the standard streams on a fault): the stubs below are enough.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

const noSystemCall = 52; // ENOSYS
const badDescriptor = 8; // EBADF

function systemStubs(memory) {
  const pending = { 1: '', 2: '' };
  return {
    fd_write(fd, iovs, count, writtenOut) {
      const view = new DataView(memory().buffer);
      let written = 0;
      for (let i = 0; i < count; ++i) {
        const base = view.getUint32(iovs + 8 * i, true);
        const length = view.getUint32(iovs + 8 * i + 4, true);
        pending[fd] = (pending[fd] ?? '') + decoder.decode(new Uint8Array(memory().buffer, base, length));
        written += length;
      }
      const lines = pending[fd].split('\n');
      pending[fd] = lines.pop();
      for (const line of lines) console.error(line);
      view.setUint32(writtenOut, written, true);
      return 0;
    },
    fd_close: () => badDescriptor,
    fd_seek: () => badDescriptor,
    proc_exit(code) {
      throw new Error(`merotron.wasm ended with status ${code}`);
    },
  };
}

async function instantiate(source, imports) {
  if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return WebAssembly.instantiate(source, imports);
  const response = fetch(source);
  try {
    return await WebAssembly.instantiateStreaming(response, imports);
  } catch {
    // A server that does not send application/wasm: compile from the bytes.
    return WebAssembly.instantiate(await (await response).arrayBuffer(), imports);
  }
}

// source: the module's URL, or its bytes.
export async function loadMerotron(source) {
  let exports;
  const stubs = systemStubs(() => exports.memory);
  // Anything else the module might import answers "not supported".
  const wasi = new Proxy(stubs, { get: (target, name) => target[name] ?? (() => noSystemCall) });
  const { instance } = await instantiate(source, { wasi_snapshot_preview1: wasi });
  exports = instance.exports;
  exports._initialize();

  const lastText = (pointer) =>
    decoder.decode(new Uint8Array(exports.memory.buffer, pointer, exports.merotron_result_length()));

  // Calls `name` with `text` as (pointer, length), then the further arguments.
  function withText(name, text) {
    const bytes = encoder.encode(text);
    const buffer = exports.merotron_alloc(bytes.length);
    new Uint8Array(exports.memory.buffer, buffer, bytes.length).set(bytes);
    try {
      return exports[name](buffer, bytes.length);
    } finally {
      exports.merotron_free(buffer);
    }
  }

  return {
    design: () => JSON.parse(lastText(exports.merotron_design())),
    state: () => JSON.parse(lastText(exports.merotron_state())),
    load: (separator) => withText('merotron_load', separator),
    chooseMeasure: (index) => exports.merotron_choose_measure(index),
    pickSystem: (side, position) => exports.merotron_pick_system(side, position),
    pickSlot: (number) => exports.merotron_pick_slot(number) !== 0,
    calculate: () => exports.merotron_calculate(),
    setInput: (text) => withText('merotron_set_input', text),
    // The typed characters the key filter lets through.
    type: (text) => lastText(withText('merotron_type', text)),
  };
}
