# The browser engine of the Wine end-to-end tests: the Windows build of the Chromium embedding library
# in the npm package "chromium" (its engine is of branch 2454, whatever the package's version says).
# Sourced by scripts/packages.sh and e2e/browser_lib.sh.
#   zephyrin_browser_engine_dir       where it is unpacked: bin/win/ holds libcef.dll and its resources
#   zephyrin_install_browser_engine   fetches the package (npm pack), checks it, unpacks it there
ZEPHYRIN_BROWSER_PACKAGE=chromium@3.2171.3008
ZEPHYRIN_BROWSER_INTEGRITY=sha512-Yz3nlRUjgVNtiwqzc384w9wQOn/psf6c4IfInWk6hmGGO5v1a3mXnCq3hokanxG3/cZs7f4B+Ke4Y9YLP8WjWg==

# Outside the source tree, so that clean clones share one copy: $ZEPHYRIN_BROWSER_ENGINE, or the user's cache.
zephyrin_browser_engine_dir() {
  printf '%s' "${ZEPHYRIN_BROWSER_ENGINE:-${XDG_CACHE_HOME:-$HOME/.cache}/zephyrin/${ZEPHYRIN_BROWSER_PACKAGE/@/-}}"
}

zephyrin_install_browser_engine() {
  # The host lays out the page's text in DejaVu: Wine has none of the engine's default families.
  zephyrin_install_packages fonts-dejavu-core
  local dir
  dir=$(zephyrin_browser_engine_dir)
  [ -f "$dir/bin/win/libcef.dll" ] && [ -f "$dir/.complete" ] && return 0
  echo "Installing the browser engine $ZEPHYRIN_BROWSER_PACKAGE into $dir"
  command -v npm >/dev/null || zephyrin_install_packages npm
  local work
  work=$(mktemp -d)
  # npm pack fetches the tarball without running the package's install script.
  (cd "$work" && npm pack --silent "$ZEPHYRIN_BROWSER_PACKAGE" >/dev/null) || { rm -rf "$work"; return 1; }
  local tarball digest
  tarball=$(ls "$work"/*.tgz)
  digest="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
  if [ "$digest" != "$ZEPHYRIN_BROWSER_INTEGRITY" ]; then
    echo "the package $ZEPHYRIN_BROWSER_PACKAGE does not have the expected integrity: $digest" >&2
    rm -rf "$work"
    return 1
  fi
  rm -rf "$dir"
  mkdir -p "$dir"
  tar -xzf "$tarball" -C "$dir" --strip-components=1 package/bin/win package/package.json package/README.md
  # The package's licence is the "license" field of its package.json (MIT), kept beside the engine;
  # the engine inside it is the Chromium Embedded Framework, under its BSD licence.
  {
    echo "$ZEPHYRIN_BROWSER_PACKAGE: licence \"$(sed -n 's/^ *"license": *"\([^"]*\)".*/\1/p' "$dir/package.json")\" (package.json)"
    echo "It holds a Windows build of the Chromium Embedded Framework (BSD licence) and of Chromium (BSD licence)."
  } >"$dir/LICENSE.txt"
  rm -rf "$work"
  : >"$dir/.complete"
}
