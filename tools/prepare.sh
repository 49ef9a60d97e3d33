# Shared by ./play, ./test and CI. Source it from the project's root.

wanted_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

is_debian() {
    grep -qs '^ID=debian$' /etc/os-release
}

install_missing_packages() {
    if ! is_debian; then
        echo "This is not Debian. Countersteer needs your system's equivalents of these packages:"
        wanted_packages | xargs | fold -s -w 100
        return
    fi

    local missing=() package
    for package in $(wanted_packages); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That needs root, and sudo is missing: install them as root." >&2; return 1; }
        as_root=(sudo)
    fi
    # Packages for another processor, such as "libfmt-dev:arm64", need its architecture added first.
    local architecture
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            "${as_root[@]}" dpkg --add-architecture "$architecture"
    done
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
