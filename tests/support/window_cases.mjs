// The behaviours every window shares (window_cases.json beside this file), for the Node tests of
// the page: the texts they expect, written by hand in the tests, and one way of running a case
// against a window through a small adapter, as window_cases.py does for the Python tests.
import { readFileSync } from 'node:fs';

export const TABLE = JSON.parse(
  readFileSync(new URL('./window_cases.json', import.meta.url), 'utf8'));
export const PAINTERS = TABLE.painters;
export const PAINTINGS = TABLE.paintings;
export const TITLES = PAINTINGS.map(([title]) => title);
export const ASSIGNMENT_STATEMENT_LINES = TABLE.assignment_statement_lines;
export const CASES = TABLE.cases;

export function resultLines(painter) {
  return ['Избран художник: ' + PAINTERS[painter], 'Картини:',
    ...PAINTINGS.filter(([, number]) => number === painter).map(([title]) => title)];
}

export function resultText(painter) {
  return resultLines(painter).map((line) => line + '\r\n').join('');
}

export function linesOf(text) {
  const lines = text.replace(/\r\n/g, '\n').split('\n');
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

export function expectedLines(text) {
  return text === 'assignment' ? [...ASSIGNMENT_STATEMENT_LINES] : resultLines(text.result_of);
}

// What differs between a step's expectations and the window's state; a key the state leaves out
// is not compared.
export function mismatches(expect, state) {
  const found = [];
  for (const [key, value] of Object.entries(expect)) {
    if (!(key in state)) continue;
    let wanted = value;
    let actual = state[key];
    if (key === 'text') {
      wanted = expectedLines(value);
      actual = linesOf(actual);
    }
    if (JSON.stringify(actual) !== JSON.stringify(wanted)) {
      found.push(`${key}: ${JSON.stringify(actual)}, expected ${JSON.stringify(wanted)}`);
    }
  }
  return found;
}

// Runs a case against a newly opened window: `window` has async press(keys), clickPainter(number),
// clickTitle(title) and state(expect), which is given the step's expectations and may leave out
// what they do not check (a field slow to read); `settle(expect, read)` may wait until the state
// meets the step.
export async function run(testCase, window, settle = async (expect, read) => read()) {
  for (const [at, step] of testCase.steps.entries()) {
    if (step.keys) await window.press(step.keys);
    if (step.click?.painter !== undefined) await window.clickPainter(step.click.painter);
    if (step.click?.title !== undefined) await window.clickTitle(step.click.title);
    const state = await settle(step.expect, () => window.state(step.expect));
    const differences = mismatches(step.expect, state);
    if (differences.length > 0) {
      const what = JSON.stringify(step.keys ?? step.click ?? 'at the start');
      throw new Error(`${testCase.name}, step ${at + 1} (${what}): ${differences.join('; ')}`);
    }
  }
}

// A settle for run(): reads the state until it meets the step or `milliseconds` have passed.
export function settleWithin(milliseconds, interval = 50) {
  return async (expect, read) => {
    const deadline = Date.now() + milliseconds;
    for (;;) {
      const state = await read();
      if (mismatches(expect, state).length === 0 || Date.now() > deadline) return state;
      await new Promise((resolve) => setTimeout(resolve, interval));
    }
  };
}
