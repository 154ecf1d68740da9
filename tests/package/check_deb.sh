#!/usr/bin/env bash
# Makes the Debian package from the built tree and checks it as an installation would see it:
#   check_deb.sh CPACK BUILD_DIR SCRATCH VERSION DATA_DIR
# SCRATCH (in the build directory) receives the package, CPack's staging and the unpacked files.
set -euo pipefail
cpack="$1"
build="$2"
scratch="$3"
version="$4"
data="$5"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
cd "$build"
"$cpack" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 || fail "cpack: $(cat "$scratch/cpack.log")"
deb="$scratch/velmar_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$scratch")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmar ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
depends="$(field Depends)"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins \
  libc6 libstdc++6; do
  case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) fail "Depends lacks $package: $depends" ;;
  esac
done

# Exactly these files: no cache of the desktop's, nothing of the build or the tests.
expected="./usr/bin/velmar
./usr/bin/velmar-cli
./usr/share/applications/velmar.desktop
./usr/share/icons/hicolor/256x256/apps/velmar.png
./usr/share/icons/hicolor/48x48/apps/velmar.png
./usr/share/icons/hicolor/scalable/apps/velmar.svg
./usr/share/mime/packages/velmar-pcg.xml"
actual="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)"
[ "$actual" = "$expected" ] || fail "files differ: $(diff <(echo "$expected") <(echo "$actual"))"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for pair in applications/velmar.desktop:velmar.desktop mime/packages/velmar-pcg.xml:velmar-pcg.xml \
  icons/hicolor/scalable/apps/velmar.svg:velmar.svg \
  icons/hicolor/256x256/apps/velmar.png:velmar-256.png \
  icons/hicolor/48x48/apps/velmar.png:velmar-48.png; do
  cmp -s "$root/usr/share/${pair%%:*}" "$data/${pair##*:}" || fail "${pair%%:*} is not ${pair##*:}"
done
for program in velmar velmar-cli; do
  [ -x "$root/usr/bin/$program" ] || fail "$program is not executable"
  missing="$(ldd "$root/usr/bin/$program" | grep 'not found' || true)"
  [ -z "$missing" ] || fail "$program: $missing"
done
out="$("$root/usr/bin/velmar-cli" --version)"
[ "$out" = "velmar-cli $version" ] || fail "velmar-cli --version printed: $out"
echo "$(basename "$deb"): $(echo "$expected" | wc -l) files, Depends: $depends"
