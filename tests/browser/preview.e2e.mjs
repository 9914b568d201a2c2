// Opens the editor's preview page in headless Chromium, clicks inside each
// region and outside all of them, and checks which link each click follows
// and that the picture copy is shown. Then asks Chromium which area lies
// under every point of a grid over the picture (edges included) and checks
// that `linkweave-cli hit` gives the same answer for the same map.
import { Tally, launchChromium } from './browser.mjs';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';

const fixture = process.argv[2];
const cli = process.argv[3];
const work = mkdtempSync(join(tmpdir(), 'lw-e2e-'));
const env = { ...process.env, TMPDIR: work, QT_QPA_PLATFORM: 'offscreen' };
const page = execFileSync(fixture, [work], { env }).toString().trim();

const clicks = [
  { name: 'rectangle', at: [30, 30], link: 'rect.html' },
  { name: 'circle', at: [120, 30], link: 'circle.html' },
  { name: 'polygon reaching left of the picture', at: [20, 100], link: 'poly.html' },
  { name: 'outside every region', at: [170, 120], link: 'default.html' },
];

// The pages the links lead to, beside the preview page.
for (const click of clicks) writeFileSync(join(dirname(page), click.link), `<p>${click.link}</p>`);

const browser = await launchChromium();
const tally = new Tally();
const check = (ok, what) => tally.check(ok, what);
try {
  const tab = await browser.newPage();
  for (const click of clicks) {
    await tab.goto('file://' + page);
    const image = tab.locator('img');
    const shown = await image.evaluate((img) => img.complete && img.naturalWidth === 200 && img.naturalHeight === 150);
    check(shown, 'the picture copy is displayed');
    const box = await image.boundingBox();
    await Promise.all([
      tab.waitForURL((url) => !url.href.endsWith('linkweave.html'), { timeout: 5000 }).catch(() => {}),
      tab.mouse.click(box.x + click.at[0], box.y + click.at[1]),
    ]);
    const followed = tab.url();
    check(followed.endsWith('/' + click.link), `${click.name} follows ${click.link} (went to ${followed})`);
  }

  await tab.goto('file://' + page);
  const points = [];
  for (let y = 0; y < 150; y += 2.5) for (let x = 0; x < 200; x += 2.5) points.push([x, y]);
  const browserSays = await tab.evaluate((points) => {
    const img = document.querySelector('img').getBoundingClientRect();
    const links = ['rect.html', 'circle.html', 'poly.html'];
    return points.map(([x, y]) => {
      const hit = document.elementFromPoint(img.left + x, img.top + y);
      if (!hit || hit.tagName !== 'AREA') return 'none';
      const at = links.indexOf(hit.getAttribute('HREF'));
      return at >= 0 ? String(at + 1) : 'default';
    });
  }, points);
  const cliSays = execFileSync(cli, ['hit', join(work, 'fixture.lwm')],
                               { input: points.map(([x, y]) => `${x} ${y}`).join('\n') + '\n' })
    .toString().trim().split('\n');
  const differ = points.filter((p, i) => browserSays[i] !== cliSays[i]);
  check(cliSays.length === points.length && differ.length === 0,
        `hit agrees with Chromium at ${points.length} points` +
        (differ.length ? ` (differs at ${differ.slice(0, 5).map((p) => p.join(',')).join(' ')})` : ''));
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
tally.finish();
