#!/usr/bin/env bash
# Puts the icon set (the npm package named in assets/package-lock.json) into assets/node_modules.
# With npm on the machine it runs `npm ci`; without, it fetches the package's tarball from the
# npm registry with curl and checks it against the lock file's sha512 before unpacking, so no
# Node.js is needed for one package of pictures (KK_FETCH_WITHOUT_NPM=1 takes that road even
# where npm is installed).
set -euo pipefail
cd "$(dirname "$0")/../assets"
[ -f package-lock.json ] || exit 0

# name, version, integrity and tarball of the one locked package
read -r name version integrity < <(sed -n '
  /"node_modules\/[^"]*": {/ { s/.*"node_modules\/\([^"]*\)".*/\1/; h }
  /"version":/ { s/.*"version": *"\([^"]*\)".*/\1/; H }
  /"integrity":/ { s/.*"integrity": *"\([^"]*\)".*/\1/; H; x; s/\n/ /g; p }' package-lock.json)
[ -n "${integrity:-}" ] || { echo "fetch-icons: no locked package in assets/package-lock.json" >&2; exit 1; }

installed="node_modules/$name/package.json"
if [ -f "$installed" ] && grep -q "\"version\": *\"$version\"" "$installed"; then exit 0; fi

if [ -z "${KK_FETCH_WITHOUT_NPM:-}" ] && command -v npm >/dev/null 2>&1; then
  npm ci --no-audit --no-fund --loglevel=error
  exit 0
fi

url="https://registry.npmjs.org/$name/-/$name-$version.tgz"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
echo "fetch-icons: downloading $name $version from the npm registry"
curl -fL --retry 3 --progress-bar -o "$tmp/pkg.tgz" "$url"
want="${integrity#sha512-}"
got="$(sha512sum "$tmp/pkg.tgz" | cut -c1-128 | tr a-f A-F | basenc --base16 -d | base64 -w0)"
if [ "$got" != "$want" ]; then
  echo "fetch-icons: $url does not match the sha512 in assets/package-lock.json" >&2
  exit 1
fi
mkdir -p "$tmp/unpacked"
tar -xzf "$tmp/pkg.tgz" -C "$tmp/unpacked"
rm -rf "node_modules/$name"
mkdir -p node_modules
mv "$tmp/unpacked/package" "node_modules/$name"
