// Linkweave: fits image maps to their pictures' shown size and outlines the
// region under the pointer or in focus; without it maps keep their own size.
for (const img of document.querySelectorAll("img[data-linkweave]")) {
  const map = img.nextElementSibling, path = map?.nextElementSibling?.querySelector(".linkweave-outline");
  if (img.linkweave || map?.localName != "map") continue; // done
  img.linkweave = 1;
  const areas = [...map.querySelectorAll("area[coords]")];
  for (const area of areas) area.own = (area.dataset.coords ||= area.coords).split(",").map(Number);

  let width = 0, height = 0;
  const scale = () => {
    const sx = width / (img.getAttribute("width") || img.naturalWidth);
    const sy = height / (img.getAttribute("height") || img.naturalHeight);
    if (sx * sy > 0) for (const area of areas) {
      const circle = area.shape == "circle";
      area.coords = area.own.map((v, i) =>
        Math.round(v * (circle && i == 2 ? Math.min(sx, sy) : i % 2 ? sy : sx) * 100) / 100);
    }
  };
  if (img.dataset.linkweave == "scale") {
    new ResizeObserver(([entry]) => { ({ width, height } = entry.contentRect); scale(); }).observe(img);
    img.addEventListener("load", scale); // srcset
  }
  if (!path) continue;

  const show = (area) => {
    const c = area.own, [x, y, r] = c;
    path.setAttribute("d", area.shape == "rect" ? `M${x} ${y}H${r}V${c[3]}H${x}Z`
      : area.shape == "circle" ? `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`
      : `M${c.join(" ")}Z`);
    path.style.opacity = 1;
  };
  // The region in focus keeps its outline when the pointer leaves.
  const hide = (focused = document.activeElement) =>
    focused.own && focused.parentNode == map ? show(focused) : (path.style.opacity = 0);
  map.addEventListener("mouseover", (e) => e.target.own ? show(e.target) : hide());
  map.addEventListener("focusin", (e) => e.target.own && show(e.target));
  map.addEventListener("mouseout", () => hide());
  map.addEventListener("focusout", () => setTimeout(hide));
}
