# Sourced by the checks that work in a clean Debian 12 root: makes the root once with debootstrap
# (kept in $PORUTIKA_ROOT_CACHE, default /var/cache/porutika-root, with the packages it
# downloaded), copies it to a fresh folder for this run, mounts what a root needs, and removes it
# all again when the script ends. Expects skip, say and $started from the script; defines root,
# bind, in_root and as_player. $clean_root_run names the run's folder (default run), so that two
# checks never share one.
cache=${PORUTIKA_ROOT_CACHE:-/var/cache/porutika-root}
base=$cache/bookworm
mkdir -p "$cache/archives"

# The mirror this machine's own apt uses for bookworm.
host_mirror() {
  local uri
  uri=$(awk '/^URIs:/ {u=$2} /^Suites:/ && / bookworm( |$)/ && u {print u; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [[ -n $uri ]] || uri=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  echo "$uri"
}

if [[ ! -f $base/.complete ]]; then
  mirror=$(host_mirror)
  [[ -n $mirror ]] || skip "this machine's apt names no bookworm mirror"
  say "making the clean Debian 12 root in $base (once)"
  rm -rf --one-file-system "$base"
  if ! timeout 900 debootstrap --variant=minbase --cache-dir="$cache/archives" bookworm "$base" "$mirror" \
      >"$cache/debootstrap.log" 2>&1; then
    tail -n 5 "$cache/debootstrap.log"
    rm -rf --one-file-system "$base"
    skip "debootstrap could not make the root (see $cache/debootstrap.log)"
  fi
  chroot "$base" useradd --create-home --shell /bin/bash player
  touch "$base/.complete"
  say "clean root made ($((SECONDS - started)) s)"
fi

root=$cache/${clean_root_run:-run}
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  if [[ -n ${xvfb_pid:-} ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  # Never follow a mount that is still there into the host.
  if ! findmnt -rn -o TARGET | grep -q "^$root/"; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
trap "exit 1" INT TERM
bind() {
  mkdir -p "$root$2"
  mount --bind "$1" "$root$2"
  mounted+=("$root$2")
}
rm -rf --one-file-system "$root"
cp -a "$base" "$root"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
bind /dev /dev
bind "$cache/archives" /var/cache/apt/archives
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
as_player() {
  chroot --userspec=player:player "$root" /usr/bin/env -i PATH=/usr/bin:/bin:/usr/games HOME=/home/player \
    LANG=C.UTF-8 "$@"
}

