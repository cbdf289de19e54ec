#!/usr/bin/env bash
# An install into a staging folder (DESTDIR), as a package build makes one:
# the expected files and nothing of the build or the tests; every installed
# program and module finds the driver's library through a run path
# relative to itself, none into the build tree; the print command runs from
# a copy of the staged tree with its bundles; and, as root, a private
# scheduler whose model folder is the staged one lists the PPDs and sets a
# queue up from one. Exit status 77: skipped, with the reason.
#   staged-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
chmod 755 "$work"  # the private scheduler's lp user reads the staged PPDs
cupsd_pid=
cleanup() {
  if [ -n "$cupsd_pid" ]; then kill "$cupsd_pid" 2>/dev/null || true; wait "$cupsd_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

prefix=$(cache CMAKE_INSTALL_PREFIX)
libdir=$(cache CMAKE_INSTALL_LIBDIR)
case $libdir in /*) ;; *) libdir=$prefix/$libdir ;; esac
plugins=$(cache QRK_PLUGIN_INSTALL_DIR)
filters=$(cache JOBFILTER_INSTALL_DIR)
models=$(cache QRK_PPD_INSTALL_DIR)

# Every file goes into the component's own manifest, so that the manifest
# of a real install from this build folder stays as it is.
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --component Unspecified > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "the install into a staging folder failed"; }

# The files a package holds.
expected=("$prefix/bin/qrk-print" "$prefix/sbin/qrk-cups-config" "$libdir/libqrkplatform.so"
  "$filters/jobfilter" "$filters/jobfilter-image" /usr/share/qrk-driver/constraints/Default03.cdf)
for bundle in Features Account; do
  expected+=("$plugins/$bundle.plugin/Contents/Info.plist" "$plugins/$bundle.plugin/Contents/Linux/$bundle.so"
    "$plugins/$bundle.plugin/Contents/Resources/en.lproj/Localizable.strings")
done
if [ "$(cache QRK_DESKTOP)" != OFF ]; then
  expected+=("$prefix/libexec/qrk-driver/qrk-print-gui" "$prefix/share/applications/qrk-print.desktop")
fi
for ppd in "$source"/examples/ppd/*.ppd; do expected+=("$models/$(basename "$ppd")"); done
for file in "${expected[@]}"; do
  [ -f "$stage$file" ] || fail "not installed: $file"
done
for filter in jobfilter jobfilter-image; do
  [ "$(stat -c %a "$stage$filters/$filter")" = 755 ] || fail "$filter must be mode 0755 for CUPS"
done
# Nothing of the build or the tests: every file lies in the driver's folders.
find "$stage" -type f -o -type l | sed "s|^$stage||" | sort > "$work/files"
unexpected=$(grep -v -e "^$prefix/bin/qrk-print$" -e "^$prefix/sbin/qrk-cups-config$" -e "^$libdir/libqrkplatform.so$" \
  -e "^$prefix/libexec/qrk-driver/" -e "^$prefix/share/applications/qrk-print.desktop$" -e "^$plugins/" \
  -e "^$filters/jobfilter$" -e "^$filters/jobfilter-image$" -e "^$models/[^/]*\.ppd$" \
  -e "^/usr/share/qrk-driver/constraints/" "$work/files" || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"
if grep -e '\.stamp$' -e '/Tests/' -e 'test_pde' "$work/files"; then fail "build or test files installed"; fi

# Run paths: relative to the file, never into the build tree; the driver's
# library is found, from the staged tree itself.
mapfile -t programs < <(find "$stage" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' sh {} \; -print)
[ "${#programs[@]}" -ge 5 ] || fail "only ${#programs[@]} programs and libraries staged"
copy=$work/copy
cp -a "$stage" "$copy"
rm -rf "$stage"
for program in "${programs[@]}"; do
  file=${program#"$stage"}
  paths=$(readelf -d "$copy$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
  case $paths in *"$build"*) fail "$file has a run path into the build tree: $paths" ;; esac
  for path in ${paths//:/ }; do
    case $path in '$ORIGIN'*) ;; *) fail "$file has a run path not relative to itself: $path" ;; esac
  done
  libraries=$(env -u LD_LIBRARY_PATH ldd "$copy$file" 2>&1 || true)
  if grep -q 'not found' <<< "$libraries"; then fail "$file misses a library: $libraries"; fi
  found=$(sed -n 's/^[[:space:]]*libqrkplatform.so => \([^ ]*\) .*/\1/p' <<< "$libraries")
  if [ -n "$found" ] && [ "$(realpath "$found")" != "$copy$libdir/libqrkplatform.so" ]; then
    fail "$file does not take the driver's library from its own tree: $found"
  fi
done

# The build tree's programs and modules: no empty run path entry, which the
# loader reads as the folder a program is started from.
while IFS= read -r file; do
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
  if [ -n "$paths" ]; then
    case ":$paths:" in *::*) fail "$file loads libraries from the folder it is started from: run path \"$paths\"" ;; esac
  fi
done < <(find "$build/PluginSource" "$build/PlatformSource" "$build/plugins" -type f \( -name '*.so' -o -perm -u+x \) \
  -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' sh {} \; -print)

# The staged print command, moved elsewhere, loads both bundles and acts on
# their panels.
mkdir -p "$work/config" "$work/any-user"
output=$(env -u LD_LIBRARY_PATH XDG_CONFIG_HOME="$work/config" QRK_ANY_USER_PREFERENCES_DIR="$work/any-user" \
  "$copy$prefix/bin/qrk-print" --plugins "$copy$plugins" --ppd "$source/examples/ppd/Default00.ppd" \
  -a "$source/examples/demo-actions" --summary --options "$source/examples/job.ps" 2>&1) ||
  fail "the staged qrk-print failed: $output"
for panel in "Print Type" "Job Accounting" "Printer Features"; do
  grep -q "$panel" <<< "$output" || fail "the staged qrk-print showed no panel $panel: $output"
done

# The PPDs as CUPS's models: a private scheduler whose data folder is the
# system's with the staged model folder.
if [ "$(id -u)" -ne 0 ] || [ ! -x /usr/sbin/cupsd ]; then
  echo "skipped the scheduler part: it needs root and cupsd (the scheduler runs its helpers as lp)"
  exit 0
fi
cups=$work/cups
mkdir -p "$cups"/{etc,spool/tmp,cache,run,log,data,serverbin}
for entry in /usr/share/cups/*; do
  [ "$(basename "$entry")" = model ] || ln -s "$entry" "$cups/data/"
done
ln -s "$copy${models%/*}" "$cups/data/model"
for entry in /usr/lib/cups/*; do ln -s "$entry" "$cups/serverbin/"; done
cat > "$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
ServerBin $cups/serverbin
DataDir $cups/data
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/run
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
User lp
Group lp
SystemGroup root lpadmin
FileDevice Yes
CONF
printf 'LogLevel debug\nListen %s\nBrowsing No\nWebInterface No\n<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n' \
  "$cups/run/cups.sock" > "$cups/etc/cupsd.conf"
/usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$cups/run/cups.sock
for _ in $(seq 300); do
  lpstat -r > /dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd exited: $(tail -20 "$cups/log/error_log")"
  sleep 0.1
done
model=${models##*/}/Default00.ppd
lpinfo -m > "$work/models" 2>&1 || fail "lpinfo -m failed: $(cat "$work/models")"
grep -q "^$model " "$work/models" || fail "lpinfo -m does not list $model: $(grep -c . "$work/models") models"
lpadmin -p Q -E -v file:///dev/null -m "$model" > "$work/lpadmin" 2>&1 ||
  fail "lpadmin -m $model failed: $(cat "$work/lpadmin")"
lpstat -p Q | grep -q 'enabled' || fail "the queue is not enabled: $(lpstat -p Q 2>&1)"
grep -q '^\*cupsFilter2:.*jobfilter' "$cups/etc/ppd/Q.ppd" || fail "the queue's PPD does not run jobfilter"
echo "staged install: ${#expected[@]} expected files, ${#programs[@]} programs and libraries, queue set up with -m $model"
