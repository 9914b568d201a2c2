// Pages with image maps written for this test, each imported with
// `linkweave-cli import` and written back in the classic and the modern
// style: at every sampled point of the picture Chromium follows the same
// link in the written page as in the original. Where the import notes a
// change (a default area moved last, fractions rounded, a polygon
// simplified), the original is compared as the note says it changed.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Tally, launchChromium } from './browser.mjs';

const [fixture, cli] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'lw-import-'));
// The preview fixture leaves a 200 x 150 JPEG, "site plan.jpg", in the folder.
execFileSync(fixture, [work], { env: { ...process.env, TMPDIR: work, QT_QPA_PLATFORM: 'offscreen' } });
const [width, height] = [200, 150];

const page = (body) => `<!doctype html><meta charset="utf-8"><body style="margin:0">
<img src="site%20plan.jpg" usemap="#plan">${body}`;
// A round outline of 400 corners, more than a region holds.
const round = [];
for (let i = 0; i < 400; i++) {
  const angle = (i * Math.PI) / 200;
  round.push([Math.round(100 + 90 * Math.cos(angle)), Math.round(75 + 65 * Math.sin(angle))]);
}
// How far (x, y) lies from that outline.
const fromRound = (x, y) => Math.min(...round.map(([ax, ay], i) => {
  const [bx, by] = round[(i + 1) % round.length];
  const t = Math.max(0, Math.min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2 || 1)));
  return Math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay));
}));

// Each page; `expected`, when given, is the original as the notes say it changed.
const pages = {
  basic: page(`<map name="plan"><area shape="rect" coords="10,10,60,50" href="r.html">
    <area shape="circle" coords="120,40,30" href="c.html"><area shape="poly" coords="20,140,80,70,140,140" href="p.html">
    <area shape="default" href="d.html"></map>`),
  keywordsAndSeparators: page(`<MAP NAME="plan"><AREA SHAPE="RECTANGLE" COORDS="10;10 60 ,50" HREF="r.html">
    <area shape="Circ" coords=" 120 ; 40 ; 30 " href="c.html"><area shape="POLYGON" coords="20,140;80,70 140,140" href="p.html"></MAP>`),
  junkAndPercent: page(`<map name="plan"><area coords="x10,y10,px60,50%" href="r.html">
    <area shape="oval" coords="100,100,190,140" href="unknown-is-rect.html"><area coords="1e1,5,30,20,99" href="extra.html"></map>`),
  fractions: page(`<map name="plan"><area coords="10.2,9.8,60.3,49.7" href="r.html">
    <area shape="circle" coords="120.2,40.1,29.8" href="c.html"><area shape="poly" coords="20.1,139.9,80.2,70,140,139.8" href="p.html"></map>`),
  reversedRectangle: page(`<map name="plan"><area coords="60,50,10,10" href="r.html"><area coords="190,140,120,90" href="s.html"></map>`),
  overlapOrder: page(`<map name="plan"><area shape="circle" coords="80,70,50" href="c.html">
    <area coords="40,40,160,110" href="r.html"><area shape="poly" coords="0,0,200,0,100,150" href="p.html"></map>`),
  defaultFirst: page(`<map name="plan"><area shape="default" href="d.html"><area coords="10,10,60,50" href="r.html"></map>`),
  shapeless: page(`<map name="plan"><area coords="10,10,60" href="few.html"><area shape="circle" coords="50,50,-5" href="neg.html">
    <area shape="circle" coords="50,50,0" href="zero.html"><area shape="poly" coords="1,1,100,1" href="line.html">
    <area coords="20,20,90,90" href="r.html"></map>`),
  evenOddAndOddCount: page(`<map name="plan"><area shape="poly" coords="10,140,190,10,190,140,10,10,77" href="bow.html">
    <area shape="default" href="d.html"></map>`),
  textsAndEntities: page(`<map name="plan"><area coords="10,10,100,100" href="a.html?x=1&amp;y=2#top" alt='Say "hi"'
    onmouseover="window.status='It\\'s'; return true" target="_top"><area coords="100,10,190,140" href="b&#46;html" title="b"></map>`),
  noLink: page(`<map name="plan"><area coords="10,10,100,100"><area coords="50,50,150,140" href="r.html">
    <area shape="circle" coords="150,40,30" nohref><area coords="0,0,200,150" href=""></map>`),
  defaultNoLink: page(`<map name="plan"><area coords="10,10,60,50" href="r.html"><area shape="default" nohref></map>`),
  hashName: page(`<map name="#plan"><area coords="10,10,60,50" href="r.html"><area shape="default" href="d.html"></map>`),
  secondMap: page(`<map name="first"><area coords="0,0,200,150" href="wrong.html"></map>
    <map name="plan"><area coords="10,10,60,50" href="r.html"></map>`),
  defaultOnly: page(`<map name="plan"><area shape="default" coords="0,0,5,5" href="d.html"></map>`),
  byId: page(`<map name="other"><area coords="0,0,200,150" href="wrong.html"></map>
    <map id="plan"><area coords="10,10,60,50" href="r.html"></map>`),
  idBeforeName: page(`<map id="plan"><area coords="10,10,60,50" href="first.html"></map>
    <map name="plan"><area coords="0,0,200,150" href="second.html"></map>`),
  manyCorners: page(`<map name="plan"><area shape="poly" coords="${round.flat().join(',')}" href="round.html"><area shape="default" href="d.html"></map>`),
};
pages.defaultNoLinkExpected = page(`<map name="plan"><area coords="10,10,60,50" href="r.html"></map>`);
pages.defaultFirstExpected = page(`<map name="plan"><area coords="10,10,60,50" href="r.html"><area shape="default" href="d.html"></map>`);
pages.fractionsExpected = page(`<map name="plan"><area coords="10,10,60,50" href="r.html">
    <area shape="circle" coords="120,40,30" href="c.html"><area shape="poly" coords="20,140,80,70,140,140" href="p.html"></map>`);
const expected = { defaultFirst: 'defaultFirstExpected', fractions: 'fractionsExpected',
                   defaultNoLink: 'defaultNoLinkExpected' };

for (const [name, html] of Object.entries(pages)) writeFileSync(join(work, `${name}.html`), html);

// The href of the area each point leads to, "(no link)" for an area without
// one, "none" where no area is found.
async function linksAt(tab, points) {
  return tab.evaluate((points) => {
    const img = document.querySelector('img').getBoundingClientRect();
    return points.map(([x, y]) => {
      const hit = document.elementFromPoint(img.left + x, img.top + y);
      if (!hit || hit.tagName !== 'AREA') return 'none';
      return hit.hasAttribute('href') ? hit.getAttribute('href') : '(no link)';
    });
  }, points);
}

// Between the whole pixels, so that edges rounded to whole pixels stay on the same side of every point.
const points = [];
for (let y = 0.5; y < height; y += 3) for (let x = 0.5; x < width; x += 3) points.push([x, y]);

const tally = new Tally();
const browser = await launchChromium();
try {
  const tab = await browser.newPage();
  for (const name of Object.keys(pages).filter((n) => !n.endsWith('Expected'))) {
    const imported = spawnSync(cli, ['import', join(work, `${name}.html`), join(work, `${name}.lwm`)]);
    if (imported.status !== 0) {
      tally.check(false, `${name}: import (${imported.stderr})`);
      continue;
    }
    const moved = imported.stderr.toString().match(/moved more than ([\d.]+) pixels/);
    await tab.goto('file://' + join(work, `${expected[name] ?? name}.html`));
    const original = await linksAt(tab, points);
    tally.check(original.some((link) => link !== 'none'), `${name}: the original page leads somewhere`);
    for (const style of ['classic', 'modern']) {
      const written = join(work, `${name}-${style}.html`);
      writeFileSync(written, execFileSync(cli, ['page', '--style', style, join(work, `${name}.lwm`)]));
      await tab.goto('file://' + written);
      const again = await linksAt(tab, points);
      let differ = points.filter((p, i) => again[i] !== original[i]);
      // A simplified outline moved no more than its note says.
      if (moved) differ = differ.filter(([x, y]) => fromRound(x, y) > Number(moved[1]));
      if (moved) tally.check(Number(moved[1]) < 1, `${name}: the simplified outline moved ${moved[1]} pixels at most`);
      tally.check(differ.length === 0, `${name}, ${style}: the same link at ${points.length} points` +
                  (differ.length ? ` (not at ${differ.slice(0, 4).join(' ')}: ${again[points.indexOf(differ[0])]} ` +
                                   `for ${original[points.indexOf(differ[0])]})` : ''));
    }
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
tally.finish();
