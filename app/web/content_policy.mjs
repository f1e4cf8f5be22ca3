// Writes the page's Content-Security-Policy into the page, from what the page holds: each script
// and style sheet written into it allowed by its SHA-256, and each style attribute too (with
// 'unsafe-hashes') as long as the page has any. Nothing else runs or applies; the page loads
// nothing but its own files (icons, manifest, service worker), and WebAssembly from its own
// script.
// Run under node while the site is built:
//   node content_policy.mjs PAGE OUTPUT
// PAGE holds the placeholder @KARTINI_CONTENT_POLICY@ once, as the meta element's content.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [pageFile, outputFile] = process.argv.slice(2);
const page = readFileSync(pageFile, 'utf8');
const PLACEHOLDER = '<meta http-equiv="Content-Security-Policy" content="@KARTINI_CONTENT_POLICY@">';

function fail(message) {
  console.error(`${pageFile}: ${message}`);
  process.exit(1);
}

const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// An attribute's value as the browser reads it, which is what its hash is of.
function decoded(value) {
  const named = { quot: '"', amp: '&', lt: '<', gt: '>', apos: "'" };
  return value.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (reference, name) => {
    if (name[0] === '#') {
      return String.fromCodePoint(name[1] === 'x' || name[1] === 'X'
        ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10));
    }
    if (!(name in named)) fail(`unknown character reference ${reference}`);
    return named[name];
  });
}

// The page read element by element: the text of each script and style element, and the style
// attributes of every other tag.
const scripts = [];
const styles = [];
const styleAttributes = new Set();
const tag = /<([a-zA-Z][a-zA-Z0-9-]*)((?:[^>"']|"[^"]*"|'[^']*')*)>/g;
let match;
while ((match = tag.exec(page)) !== null) {
  const [, name, attributes] = match;
  if (/\son[a-z]+\s*=/i.test(attributes)) fail(`<${name}> has an event handler attribute`);
  const style = /\sstyle\s*=\s*"([^"]*)"/i.exec(attributes);
  if (style) styleAttributes.add(decoded(style[1]));
  const element = name.toLowerCase();
  if (element === 'script' || element === 'style') {
    if (/\ssrc\s*=/i.test(attributes)) fail('a script from a file of its own');
    const end = page.indexOf(`</${element}`, tag.lastIndex);
    if (end < 0) fail(`<${element}> is not closed`);
    (element === 'script' ? scripts : styles).push(page.slice(tag.lastIndex, end));
    tag.lastIndex = end;
  }
}

const sources = (list) => [...new Set(list.map(hash))].join(' ');
const styleSources = [sources(styles)];
if (styleAttributes.size > 0) {
  styleSources.push("'unsafe-hashes'", sources([...styleAttributes].sort()));
}
const policy = [
  "default-src 'none'",
  `script-src ${sources(scripts)} 'wasm-unsafe-eval'`,
  `style-src ${styleSources.join(' ')}`,
  "img-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  // The page fetches nothing itself; this lets the site's own files be read through the page,
  // as Lighthouse and search engines' checks read its robots.txt.
  "connect-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

if (page.split(PLACEHOLDER).length !== 2) fail(`needs ${PLACEHOLDER} once`);
writeFileSync(outputFile, page.replace(PLACEHOLDER,
  `<meta http-equiv="Content-Security-Policy" content="${policy}">`));
