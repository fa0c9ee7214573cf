#!/bin/sh
# Installs the build into a fresh prefix and checks its desktop files the
# way a desktop would read them, without touching the system's own data:
#
# - the MIME database made from share/mime/packages names
#   application/x-vantor-settings for .vnt and .vnp files, in any case, and
#   no other file (xdg-mime query filetype);
# - the desktop database names Kestrune to open that type (xdg-mime query
#   default);
# - desktop-file-validate accepts the desktop entry and appstreamcli the
#   metainfo, which the entry and the icon must match by name;
# - man renders both manual pages without a warning.
#
#   desktop_integration.sh BUILD_DIR PREFIX EXAMPLE
#
# Exits 77 (skipped) when a checking program is missing: scripts/setup
# installs them.
set -u
build=$1 prefix=$2 example=$3

for tool in xdg-mime mimetype update-mime-database update-desktop-database desktop-file-validate appstreamcli man; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing (scripts/setup installs it): skipped"
    exit 77
  fi
done

failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed" >&2; exit 1; }
share=$prefix/share
id=org.kestrune.Kestrune

for f in applications/$id.desktop metainfo/$id.metainfo.xml icons/hicolor/scalable/apps/$id.svg \
         mime/packages/kestrune.xml man/man1/kestrune.1 man/man1/kestrune-report.1 \
         bash-completion/completions/kestrune-report; do
  [ -f "$share/$f" ] || fail "not installed: share/$f"
done

# The prefix and the system's own types only, as a desktop without a
# session type reads them.
export XDG_CONFIG_HOME="$prefix/config" XDG_CONFIG_DIRS="$prefix/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

files=$prefix/files
mkdir -p "$files"
cp "$example" "$files/Rules.vnt"
cp "$example" "$files/Template.vnp"
cp "$example" "$files/LOUD.VNT"
printf 'not settings\n' > "$files/notes.txt"

# Without the prefix the type is unknown, so the one found below comes from
# the installed definition.
type=$(XDG_DATA_HOME="$prefix/nothing" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$files/Rules.vnt")
[ "$type" != application/x-vantor-settings ] || fail "the system already knows .vnt files: the check proves nothing"

export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share:/usr/share"
update-mime-database "$share/mime" || fail "update-mime-database"
update-desktop-database "$share/applications" || fail "update-desktop-database"
for name in Rules.vnt Template.vnp LOUD.VNT; do
  type=$(xdg-mime query filetype "$files/$name")
  [ "$type" = application/x-vantor-settings ] || fail "xdg-mime query filetype $name: '$type'"
  echo "$name: $type"
done
type=$(xdg-mime query filetype "$files/notes.txt")
[ "$type" = text/plain ] || fail "xdg-mime query filetype notes.txt: '$type', expected text/plain"

handler=$(xdg-mime query default application/x-vantor-settings)
[ "$handler" = "$id.desktop" ] || fail "xdg-mime query default application/x-vantor-settings: '$handler'"
echo "opened by: $handler"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo launches another desktop entry"

for page in kestrune kestrune-report; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

exit $failed
