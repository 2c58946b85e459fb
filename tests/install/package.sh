#!/bin/sh
# The Debian package CPack makes from the build: the program's name and
# version in section games, every library its programs link named among its
# dependencies (as dpkg-shlibdeps reads them), no maintainer scripts nor
# settings files of its own (so removing it leaves nothing), and exactly the
# installed tree under /usr.
# Usage: package.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/tilewright_"$version"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { ls "$work/out"; fail "no tilewright_${version}_*.deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tilewright ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
[ "$(field Section)" = games ] || fail "the package's section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "the architecture"

# Each library the programs link comes from a package the package depends on
# (the libraries those link are their packages' business).
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (:].*//')
echo "$depends" | grep -qx 'libsdl2-2.0-0' || fail "no dependency on SDL: $(field Depends)"
for program in usr/bin/tilewright usr/bin/tmftool usr/libexec/tilewright/WRITE.EXE; do
    [ -x "$work/unpacked/$program" ] || fail "the package lacks $program"
    needed=$(readelf -d "$work/unpacked/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || fail "$program links no library"
    for name in $needed; do
        # ldd names the dynamic loader by its path alone.
        library=$(ldd "$work/unpacked/$program" | awk -v name="$name" '
            $1 == name { print $3 }
            $2 ~ /^\(0x/ && substr($1, length($1) - length(name)) == "/" name { print $1 }')
        [ -n "$library" ] || fail "$program: $name is not found"
        owner=$(dpkg -S "$(readlink -f "$library")" 2>/dev/null || dpkg -S "$library" 2>/dev/null)
        owner=${owner%%:*}
        [ -n "$owner" ] || fail "no package holds $library"
        echo "$depends" | grep -qx "$owner" \
            || fail "$program links $library of $owner, not among: $(field Depends)"
    done
done

# Only the control file and the checksums: no scripts, no conffiles.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v '/$' | sort | tr '\n' ' ')
[ "$control" = "./control ./md5sums " ] || fail "the control area holds $control"

# The files are the installed tree's, with the prefix /usr.
cmake --install "$build" --prefix "$work/tree/usr" >/dev/null 2>&1 || fail "cmake --install failed"
(cd "$work/tree" && find . ! -type d | sort) >"$work/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$work/packaged"
diff "$work/installed" "$work/packaged" >"$work/diff" || { cat "$work/diff"; fail "the files differ"; }
echo "PASS"
