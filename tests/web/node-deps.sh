# Sourced by tests/web/run and bench/web/run. Installs what driving the browser needs:
# Debian's chromium (unless SKIRMBOX_CHROMIUM names another), Node.js 20 or later with npm,
# and the locked npm packages of tests/web, kept outside the clone and installed again only
# when the lockfile (or the Node.js version) changes. Sets NODE_PATH to them.
# Needs tools/packages.sh sourced.
#   web_node_deps ROOT    # ROOT: the repository's top folder
web_node_deps() {
  if [ -z "${SKIRMBOX_CHROMIUM:-}" ]; then
    ensure_packages chromium
  fi
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    # shellcheck disable=SC2086
    ensure_packages $WEB_TEST_PACKAGES
  fi
  if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "the web tests need Node.js 20 or later; $(command -v node) is $(node --version)" >&2
    return 1
  fi
  web_src="$1/tests/web"
  key=$( (cat "$web_src/package-lock.json"; node --version) | sha256sum | cut -c1-16)
  modules="${XDG_CACHE_HOME:-$HOME/.cache}/skirmbox/web-node-modules/$key"
  if [ ! -f "$modules/.complete" ]; then
    mkdir -p "$(dirname "$modules")"
    work="$modules.$$"
    rm -rf "$work"
    mkdir "$work"
    cp "$web_src/package.json" "$web_src/package-lock.json" "$work/"
    echo "Installing the web tests' npm packages into $modules"
    (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null) || {
      rm -rf "$work"
      echo "npm ci failed in $work" >&2
      return 1
    }
    touch "$work/.complete"
    # Another run may have finished the same install first: either copy will do.
    mv "$work" "$modules" 2>/dev/null || rm -rf "$work"
    [ -f "$modules/.complete" ] || { echo "could not install into $modules" >&2; return 1; }
  fi
  NODE_PATH="$modules/node_modules"
  export NODE_PATH
}
