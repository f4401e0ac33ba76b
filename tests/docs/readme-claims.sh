#!/usr/bin/env bash
# What the READMEs say that a check can hold:
#   readme-claims.sh SOURCE_DIR [README...]   (default: the READMEs of the tree)
# - the top README names the two set-up commands, `make run` and `make test`;
# - every `make TARGET` a README names is a target of the Makefile;
# - every path it names (in `code` or in an indented command line) exists, in the tree or beside
#   the README; build outputs (build*/...), install paths (share/..., lib/...), absolute and home
#   paths, URLs and placeholders (<...>, *, $) are not the tree's and are left alone, as are
#   settings keys (a word without a file's extension whose first folder the tree lacks);
# - every link to a file leads to one, and every picture it shows is a PNG file.
set -euo pipefail
root=$(cd "$1" && pwd)
shift
if [[ $# -eq 0 ]]; then
  set -- "$root/README.md" "$root/tests/e2e/README.md" "$root/tests/fakecloud/README.md" "$root/package/README.md"
fi

failures=0
fail() { echo "readme-claims: $*" >&2; failures=$((failures + 1)); }

# The code spans and indented command lines of a Markdown file, one a line.
code_of() {
  grep -oE '`[^`]+`' "$1" | sed -e 's/^`//' -e 's/`$//' || true
  grep -E '^    +[^ |]' "$1" | sed -e 's/^ *//' || true
}

targets=$(sed -nE 's/^([A-Za-z0-9_-]+):.*/\1/p' "$root/Makefile")
has_target() { grep -qxF "$1" <<<"$targets"; }

for readme in "$@"; do
  [[ -f "$readme" ]] || { fail "no $readme"; continue; }
  name=${readme#"$root"/}
  folder=$(dirname "$readme")
  code=$(code_of "$readme")

  if [[ "$name" == README.md ]]; then
    for command in "make run" "make test"; do
      grep -qF "$command" <<<"$code" || fail "$name does not name the set-up command '$command'"
    done
  fi

  while read -r target; do
    [[ -n "$target" ]] || continue
    has_target "$target" || fail "$name names 'make $target', which the Makefile has no target for"
  done < <(grep -oE '(^|[[:space:]])make [a-z][a-z0-9_-]*' <<<"$code" | awk '{print $2}' | sort -u)

  while read -r word; do
    [[ "$word" == */* ]] || continue
    word=${word%[.,;:)]}
    case "$word" in
      -*|/*|~*|*'<'*|*'>'*|*'*'*|*'$'*|*://*|*'='*|*'"'*|*"'"*|*'('*|*'{'*|*'['*) continue ;;
      build/*|build-*/*|./build/*|share/*|lib/*) continue ;;
    esac
    # A settings key (Group/Key) or a media type reads like a path: a word is taken for one when
    # its first folder is the tree's, or when it ends in a file's extension or a slash.
    first=${word%%/*}
    if [[ ! -e "$root/$first" && ! -e "$folder/$first" && "$word" != */ && ! "${word##*/}" =~ \.[A-Za-z0-9]+$ ]]; then
      continue
    fi
    [[ -e "$root/$word" || -e "$folder/$word" ]] || fail "$name names $word, which is not there"
  done < <(tr -s ' \t' '\n\n' <<<"$code" | sort -u)

  while read -r link; do
    target=${link#*](}
    target=${target%)}
    target=${target%%#*}
    [[ -n "$target" && "$target" != *://* && "$target" != mailto:* ]] || continue
    [[ -e "$folder/$target" ]] || fail "$name links to $target, which is not there"
  done < <(sed -E 's/!\[[^]]*\]\([^)]*\)//g' "$readme" | grep -oE '\]\([^) ]+\)' || true)

  while read -r picture; do
    shown=${picture#*](}
    shown=${shown%)}
    file=$folder/$shown
    if [[ ! -f "$file" || ! -s "$file" ]]; then
      fail "$name shows $shown, which is not there"
    elif [[ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]]; then
      fail "$name shows ${file#"$root"/}, which is no PNG picture"
    fi
  done < <(grep -oE '!\[[^]]*\]\([^) ]+\)' "$readme" || true)
done

if [[ $failures -gt 0 ]]; then
  exit 1
fi
echo "readme-claims: $# READMEs hold"
