# What ./play, ./check and bench/run share. They source it from the project's folder.

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: leaves the folder that it built into in $build_folder. JOBS limits the compilers.
build() {
    install_packages
    build_folder=build
    [ "$1" = release ] || build_folder="build-$1"
    [ -f "$build_folder/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build "$build_folder" --parallel "${JOBS:-$(nproc)}" --target "${2:-all}"
}
