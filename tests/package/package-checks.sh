#!/usr/bin/env bash
# The Debian package's checks:
#   package-checks.sh build|lintian|desktop-data|contents|command|hardening|metadata|resources|installed-run
# HX_BINARY_DIR, HX_SOURCE_DIR, HX_APP_ID, HX_MULTIARCH, HX_PACKAGE_VERSION and
# HX_SOURCE_DATE_EPOCH come from ctest (and HX_RCC, the build's resource compiler, for resources).
set -euo pipefail
mode=$1
deb="$HX_BINARY_DIR/helmix_${HX_PACKAGE_VERSION}_$(dpkg --print-architecture).deb"
ddeb="$HX_BINARY_DIR/helmix-dbgsym_${HX_PACKAGE_VERSION}_$(dpkg --print-architecture).ddeb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package-checks $mode: $*" >&2; exit 1; }

extract() {
  [[ -f "$deb" ]] || fail "no package $deb (DebPackageBuild makes it)"
  dpkg-deb -x "$deb" "$work/root"
}

case "$mode" in
build)
  rm -f "$deb" "$ddeb"
  cmake --build "$HX_BINARY_DIR" --target hx_package_payload
  (cd "$HX_BINARY_DIR" && cpack --config CPackConfig.cmake)
  [[ -f "$deb" ]] || fail "cpack made no $deb"
  [[ -f "$ddeb" ]] || fail "cpack made no $ddeb"
  ;;

lintian)
  [[ -f "$deb" ]] || fail "no package $deb"
  # Errors and warnings fail; the package's overrides, if any, say why each one stands. The
  # hardening tags are informational: they fail too.
  lintian --allow-root --fail-on error,warning "$deb"
  tags=$(lintian --allow-root --pedantic -I "$deb" || true)
  if grep -E '^.: helmix: hardening-' <<<"$tags"; then fail "lintian finds unhardened binaries"; fi
  ;;

desktop-data)
  extract
  share="$work/root/usr/share"
  desktop="$share/applications/$HX_APP_ID.desktop"
  metainfo="$share/metainfo/$HX_APP_ID.metainfo.xml"
  [[ -f "$desktop" ]] || fail "no desktop entry $HX_APP_ID.desktop"
  [[ -f "$metainfo" ]] || fail "no AppStream data $HX_APP_ID.metainfo.xml"
  desktop-file-validate "$desktop"
  appstreamcli validate --no-net --explain "$metainfo"
  # The entry's icon is in the hicolor theme, at every size the package ships.
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for file in scalable/apps/$icon.svg 48x48/apps/$icon.png 128x128/apps/$icon.png 256x256/apps/$icon.png; do
    [[ -s "$share/icons/hicolor/$file" ]] || fail "icon $file missing"
  done
  for size in 48 128 256; do
    identify=$(file -b "$share/icons/hicolor/${size}x${size}/apps/$icon.png")
    [[ "$identify" == *"$size x $size"* ]] || fail "the ${size}x${size} icon is $identify"
  done
  # The component launches this entry; the entry names the program the package installs.
  grep -q "<launchable type=\"desktop-id\">$HX_APP_ID.desktop</launchable>" "$metainfo" \
    || fail "the AppStream component does not launch $HX_APP_ID.desktop"
  # The screenshots it points to are the ones the source tree keeps for a deployment to publish.
  while read -r shot; do
    [[ -s "$HX_SOURCE_DIR/package/screenshots/$shot" ]] || fail "screenshot $shot is not in package/screenshots"
  done < <(sed -n 's|.*<image>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$metainfo")
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [[ -x "$work/root/usr/bin/$exec_name" ]] || fail "Exec=$exec_name is not in /usr/bin"
  ;;

contents)
  [[ -f "$deb" ]] || fail "no package $deb"
  sed -e "s/@MULTIARCH@/$HX_MULTIARCH/g" -e "s/@APP_ID@/$HX_APP_ID/g" \
    "$HX_SOURCE_DIR/tests/package/expected-contents.txt" | grep -v -E '^(#|$)' | sort > "$work/expected"
  # Files and links (with their targets), not folders.
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' \
    | sed 's|^\./|/|' | sort > "$work/actual"
  diff -u "$work/expected" "$work/actual" || fail "the package's files differ from expected-contents.txt"
  dpkg-deb --info "$deb" conffiles | grep -qx /etc/helmix/install.ini || fail "install.ini is no conffile"
  ;;

command)
  # The command is the package's name; Helmix (the desktop entry's Exec) and its man page are links.
  extract
  root="$work/root"
  [[ -f "$root/usr/bin/helmix" && ! -L "$root/usr/bin/helmix" ]] || fail "/usr/bin/helmix is not the program"
  [[ "$(readlink "$root/usr/bin/Helmix")" == helmix ]] || fail "/usr/bin/Helmix is no link to helmix"
  grep -q '^\.B helmix' <<<"$(zcat "$root/usr/share/man/man1/helmix.1.gz")" || fail "helmix.1 does not show the command helmix"
  [[ "$(readlink "$root/usr/share/man/man1/Helmix.1.gz")" == helmix.1.gz ]] || fail "Helmix.1.gz is no link to helmix.1.gz"
  # The CJK font is the system's (a dependency), not a copy in the program: no font collection
  # ("ttcf") is compiled in.
  if grep -q -a ttcf "$root/usr/bin/helmix"; then fail "the program holds a font collection"; fi
  ;;

hardening)
  # Every ELF file of the package is hardened as Debian's own: full RELRO with immediate binding,
  # control-flow protection marks in its code, and, where it calls them, fortified libc calls and
  # the stack protector.
  extract
  root="$work/root"
  while read -r elf; do
    name=${elf#"$root"}
    grep -q GNU_RELRO <<<"$(readelf -lW "$elf")" || fail "$name has no RELRO segment"
    grep -q -E '\((FLAGS|FLAGS_1)\).*(BIND_NOW|NOW)' <<<"$(readelf -dW "$elf")" || fail "$name is not bound at load (-z now)"
    grep -q endbr64 <<<"$(objdump -d --no-show-raw-insn "$elf")" || fail "$name has no control-flow protection marks"
  done < <(find "$root" -type f -exec sh -c 'file -b "$1" | grep -q ^ELF' _ {} \; -print)
  imports=$(nm -D --undefined-only "$root/usr/bin/helmix")
  grep -q ' __stack_chk_fail' <<<"$imports" || fail "the program has no stack protector"
  grep -q -E ' __[a-z]+_chk(@|$)' <<<"$imports" || fail "the program calls no fortified libc function"
  ;;

metadata)
  [[ -f "$deb" ]] || fail "no package $deb"
  extract
  root="$work/root"
  # FFmpeg's packages are the ones of the headers' major versions, as the sonames the program opens.
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in avformat avcodec avdevice avutil swscale; do
    upper=$(tr a-z A-Z <<<"$library")
    major=$(cat /usr/include/$HX_MULTIARCH/lib$library/version*.h /usr/include/lib$library/version*.h 2>/dev/null \
      | sed -n "s/^#define LIB${upper}_VERSION_MAJOR *\([0-9]*\).*/\1/p" | head -1 || true)
    [[ -n "$major" ]] || fail "no lib$library headers"
    grep -q -E "(^|, )lib$library$major(,|$)" <<<"$depends" || fail "Depends lacks lib$library$major: $depends"
  done
  # The release date (AppStream and changelog) is the build's source date: the last commit's.
  day=$(date -u -d "@$HX_SOURCE_DATE_EPOCH" +%F)
  grep -q "date=\"$day\"" "$root/usr/share/metainfo/$HX_APP_ID.metainfo.xml" \
    || fail "the AppStream release is not dated $day"
  changelog_day=$(zcat "$root/usr/share/doc/helmix/changelog.gz" | sed -n 's/^ -- .*  \(.*\)$/\1/p' | head -1)
  [[ "$(date -u -d "$changelog_day" +%F)" == "$day" ]] || fail "the changelog is dated $changelog_day, not $day"
  # Every file pattern of the copyright file names files of the source tree.
  while read -r pattern; do
    [[ "$pattern" == "*" ]] && continue
    compgen -G "$HX_SOURCE_DIR/$pattern" >/dev/null || fail "the copyright file names $pattern, which the source lacks"
  done < <(sed -n 's/^Files: //p' "$root/usr/share/doc/helmix/copyright" | tr ' ' '\n' | grep -v '^$')
  # The debugging symbols of every ELF file of the package are in helmix-dbgsym, by build-id.
  dpkg-deb -x "$ddeb" "$work/dbgsym"
  while read -r elf; do
    id=$(readelf -n "$elf" | sed -n 's/.*Build ID: *//p')
    [[ -n "$id" ]] || fail "$elf has no build-id"
    [[ -s "$work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ]] || fail "no debugging symbols for $elf"
  done < <(find "$root" -type f -exec sh -c 'file -b "$1" | grep -q ^ELF' _ {} \; -print)
  ;;

resources)
  # The resources compiled twice, from copies whose files have different times, are the same:
  # the program's bytes do not depend on when its files were checked out.
  for copy in a b; do
    cp -r "$HX_SOURCE_DIR/resources" "$work/$copy"
  done
  find "$work/a" -exec touch -h -d "2001-02-03 04:05:06" {} +
  find "$work/b" -exec touch -h -d "2031-06-07 08:09:10" {} +
  for qrc in "$work"/a/*.qrc; do
    name=$(basename "$qrc" .qrc)
    for copy in a b; do
      (cd "$work/$copy" && "$HX_RCC" --name "$name" -o "$work/$copy-$name.cpp" "$name.qrc")
    done
    # Comments name each file's path, which differs by copy and is no part of the program.
    cmp -s <(grep -v '^ *// ' "$work/a-$name.cpp") <(grep -v '^ *// ' "$work/b-$name.cpp") \
      || fail "$name.qrc compiles differently by its files' times"
  done
  ;;

installed-run)
  extract
  root="$work/root"
  program="$root/usr/bin/helmix"
  libdir="$root/usr/lib/$HX_MULTIARCH/helmix"
  # Every library of the project that the program and its libraries need resolves inside the tree.
  for binary in "$program" "$libdir"/*.so.*; do
    [[ -L "$binary" ]] && continue
    out=$(env -u LD_LIBRARY_PATH ldd "$binary")
    if grep -q "not found" <<<"$out"; then fail "ldd $binary: $(grep 'not found' <<<"$out")"; fi
    while read -r name _ path _; do
      [[ -e "$libdir/$name" ]] || continue
      [[ "$(realpath "$path")" == "$(realpath "$libdir/$name")" ]] || fail "$binary takes $name from $path"
    done <<<"$out"
  done

  # The program under Xvfb with a fresh home reaches its first window (class as in the desktop
  # entry) and ends cleanly on SIGTERM.
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$HX_APP_ID.desktop")
  cat > "$work/run.sh" <<'RUN'
#!/usr/bin/env bash
set -uo pipefail
program=$1 wm_class=$2 log=$3
"$program" >"$log" 2>&1 &
pid=$!
shown=""
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its first window"; wait "$pid"; exit 1; }
  while read -r id; do
    if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then shown=$id; break; fi
  done < <(xwininfo -root -tree | grep -F "(\"$(basename "$program")\" \"$wm_class\")" | awk '{print $1}')
  [[ -n "$shown" ]] && break
  sleep 0.2
done
[[ -n "$shown" ]] || { echo "no window of class $wm_class was mapped"; kill -9 "$pid"; exit 1; }
echo "first window: $(xwininfo -id "$shown" | grep 'xwininfo:')"
kill -TERM "$pid"
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then echo "still running after SIGTERM"; kill -9 "$pid"; exit 1; fi
wait "$pid"
rc=$?
[[ $rc -eq 0 ]] || { echo "ended with $rc on SIGTERM"; exit 1; }
RUN
  chmod +x "$work/run.sh"
  if ! env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
      QT_QPA_PLATFORM=xcb "$(cd "$(dirname "$0")" && pwd)/../support/qt/with-xvfb.sh" \
      "$work/run.sh" "$program" "$wm_class" "$work/program.log"; then
    tail -40 "$work/program.log" >&2
    fail "the installed program did not run"
  fi
  ;;

*)
  fail "unknown check"
  ;;
esac
