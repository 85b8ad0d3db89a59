#!/usr/bin/env bash
# Installs what building and testing Zorvan needs on Debian 12.
# Quick when everything is already there: apt is only called for missing packages.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libcurl4-openssl-dev
  qt6-translations-l10n  # Qt's own dialogs and buttons in German
  libxcb1-dev xvfb xauth openbox xdotool python3-pyftpdlib fonts-dejavu-core fonts-liberation
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

apt_updated=false
install_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if ! $apt_updated; then
    "${sudo_cmd[@]}" apt-get update -q
    apt_updated=true
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The number-text tests switch to a German locale to show that numbers keep
# their decimal point; generate it when the machine lacks it.
ensure_german_locale() {
  local vorhanden
  vorhanden=$(locale -a 2>/dev/null || true)
  grep -qiE '^de_DE\.utf-?8$' <<<"$vorhanden" && return 0
  install_packages locales
  echo "Generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" sed -i -E 's/^#[[:space:]]*(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  grep -qE '^de_DE\.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
}

ensure_german_locale
install_packages "${packages[@]}"
