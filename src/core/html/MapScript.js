// Linkweave: image maps fitted to the picture's size, regions outlined.
for (const img of document.querySelectorAll("img[data-linkweave]")) {
  const map = img.nextElementSibling, path = map?.nextElementSibling?.querySelector(".linkweave-outline");
  if (img.linkweave || map?.localName != "map") continue;
  img.linkweave = 1;
  const areas = [...map.querySelectorAll("area[coords]")];
  for (const area of areas) area.own = (area.dataset.coords = area.coords).split(",").map(Number);
  // Up to 4 ms a frame. A circle's radius scales as x: the shape is kept.
  let width = 0, height = 0, next = 0, frame = 0;
  const fit = () => {
    const sx = width / (img.getAttribute("width") || img.naturalWidth);
    const sy = height / (img.getAttribute("height") || img.naturalHeight);
    for (const end = performance.now() + 4; sx * sy > 0 && areas[next] && performance.now() < end; next++)
      areas[next].coords = areas[next].own.map((v, i) => Math.round(v * (i % 2 ? sy : sx)));
    frame = sx * sy > 0 && areas[next] && requestAnimationFrame(fit);
  };
  const scale = () => { next = 0; frame || fit(); };
  if (img.dataset.linkweave == "scale") {
    new ResizeObserver(([entry]) => { ({ width, height } = entry.contentRect); scale(); }).observe(img);
    img.addEventListener("load", scale); // srcset
  }
  if (!path) continue;
  const show = (area) => {
    const c = area.own, [x, y, r] = c, arc = `a${r} ${r} 0 1 0 `;
    path.setAttribute("d", area.shape == "rect" ? `M${x} ${y}H${r}V${c[3]}H${x}Z`
      : area.shape == "circle" ? `M${x - r} ${y}${arc}${2 * r} 0${arc}${-2 * r} 0Z` : `M${c}Z`);
    path.style.opacity = 1;
  };
  // Focus keeps its outline when the pointer leaves.
  const hide = (focused = document.activeElement) =>
    focused.own && focused.parentNode == map ? show(focused) : (path.style.opacity = 0);
  for (const [on, off] of [["mouseover", "mouseout"], ["focusin", "focusout"]]) {
    map.addEventListener(on, (e) => e.target.own ? show(e.target) : hide());
    map.addEventListener(off, () => hide());
  }
}
