// The WebAssembly inside the script, written as base64, decoded by the browser itself where it can:
// the loader's own decoding, a loop over every byte, took longer than compiling the WebAssembly.
// This declaration comes after the loader's and so takes its place.
function intArrayFromBase64(s) {
  if (typeof Uint8Array.fromBase64 == 'function') {
    return Uint8Array.fromBase64(s);
  }
  var decoded = atob(s);
  var bytes = new Uint8Array(decoded.length);
  for (var i = 0; i < decoded.length; ++i) {
    bytes[i] = decoded.charCodeAt(i);
  }
  return bytes;
}
