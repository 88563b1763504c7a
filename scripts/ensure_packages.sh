# Installs the Debian packages the build and the tests need, only when one is missing. Sourced by
# run.sh and test.sh.
kv_packages=(cmake ninja-build g++ mold pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
             libxxhash-dev libicu-dev qt6-base-dev fonts-dejavu-core clang libclang-rt-14-dev python3
             poppler-utils xvfb openbox libxcb1-dev libxcb-xtest0-dev)
kv_missing=()
for p in "${kv_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        kv_missing+=("$p")
    fi
done
if [ ${#kv_missing[@]} -gt 0 ]; then
    echo "Installing: ${kv_missing[*]}"
    kv_sudo=()
    [ "$(id -u)" -ne 0 ] && kv_sudo=(sudo)
    "${kv_sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${kv_sudo[@]}" apt-get install -y --no-install-recommends "${kv_missing[@]}"
fi
