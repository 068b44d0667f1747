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

// A buffer the module could not give: the page cannot go on.
export class ModuleOutOfMemory extends Error {
  constructor(size) {
    super(`merotron.wasm has no memory left for ${size} bytes`);
    this.name = 'ModuleOutOfMemory';
  }
}

// What became of a text handed in, by the bridge's numbers.
const textOutcomes = ['taken', 'invalid', 'too long'];

// source: the module's URL, or its bytes.
export async function loadMerotron(source) {
  let exports;
  const stubs = systemStubs(() => exports.memory);
  // Anything else the module might import answers "not supported".
  const wasi = new Proxy(stubs, { get: (target, name) => target[name] ?? (() => noSystemCall) });
  const { instance } = await instantiate(source, { wasi_snapshot_preview1: wasi });
  exports = instance.exports;
  exports._initialize();

  // Addresses are unsigned: a module past 2 GiB hands out ones above 2^31.
  const address = (pointer) => pointer >>> 0;
  const lastText = (pointer) =>
    decoder.decode(new Uint8Array(exports.memory.buffer, address(pointer), exports.merotron_result_length()));

  // Calls `name` with the leading arguments and then `text` (a string, or
  // bytes as they are) as (pointer, length).
  function withText(name, text, ...leading) {
    const bytes = typeof text === 'string' ? encoder.encode(text) : text;
    const buffer = address(exports.merotron_alloc(bytes.length));
    if (buffer === 0) throw new ModuleOutOfMemory(bytes.length);
    new Uint8Array(exports.memory.buffer, buffer, bytes.length).set(bytes);
    try {
      return exports[name](...leading, buffer, bytes.length);
    } finally {
      exports.merotron_free(buffer);
    }
  }
  const outcome = (name, text, ...leading) => textOutcomes[withText(name, text, ...leading)];

  return {
    design: () => JSON.parse(lastText(exports.merotron_design())),
    // inputShown: the box shows the model's input as it stands, and the
    // state need not carry it again.
    state: ({ inputShown = false } = {}) => JSON.parse(lastText(exports.merotron_state(inputShown ? 1 : 0))),
    load: (separator) => outcome('merotron_load', separator),
    chooseMeasure: (index) => exports.merotron_choose_measure(index),
    pickSystem: (side, position) => exports.merotron_pick_system(side, position),
    pickSlot: (number) => exports.merotron_pick_slot(number) !== 0,
    calculate: () => exports.merotron_calculate(),
    // The bound's decision from lengths alone (UTF-16 units): no text crosses.
    insertionFits: (length, replaced, inserted) => exports.merotron_insertion_fits(length, replaced, inserted) !== 0,
    // The box's units from start up to end replaced by `text`.
    editInput: (start, end, text) => outcome('merotron_edit_input', text, start, end),
    setInput: (text) => outcome('merotron_set_input', text),
    // The typed characters the key filter lets through; null for bytes that
    // are not UTF-8.
    type: (text) => {
      const pointer = withText('merotron_type', text);
      return pointer === 0 ? null : lastText(pointer);
    },
  };
}
