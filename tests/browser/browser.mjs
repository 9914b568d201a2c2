// What the browser tests share: Debian's Chromium, started headless for
// pages on disk, and a tally of checks that prints each one.
import { chromium } from 'playwright-core';

export function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--allow-file-access-from-files'],
  });
}

export class Tally {
  passed = 0;
  failed = 0;
  check(ok, what) {
    ok ? this.passed++ : this.failed++;
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  }
  finish() {
    console.log(`${this.passed} passed, ${this.failed} failed`);
    process.exit(this.failed === 0 && this.passed > 0 ? 0 : 1);
  }
}
