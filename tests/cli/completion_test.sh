#!/usr/bin/env bash
# tessaview-export's bash completion as bash runs it: a command line cut into words, the
# completion function called on its last word, and what it offers, for a table of lines.
# Usage: completion_test.sh COMPLETION_FILE SCRATCH_DIR
set -euo pipefail
completion=$(realpath "$1") scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch/sub"
cd "$scratch"
touch a.bmp B.BMP c.Bmp d.png E.PNG f.Png notes.txt bmp

# What completing the end of LINE offers, sorted, on one line. bash cuts the line into words
# at blanks and around "=" (COMP_WORDBREAKS), which bash-completion joins again.
offers() {
  local line=$1
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_LINE=$2
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _tessaview_export tessaview-export "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " "
  ' _ "$completion" "$line"
}

options='-- --columns --help --info --jobs --list --quiet --version -j'
tiles='B.BMP a.bmp c.Bmp sub'
pictures='B.BMP E.PNG a.bmp c.Bmp d.png f.Png sub'
# A command line, its end being completed, and what is offered there.
cases=(
  'tessaview-export -'                             "$options"
  'tessaview-export --c'                           '--columns'
  'tessaview-export --columns '                    'auto'
  'tessaview-export --columns a'                   'auto'
  'tessaview-export --columns='                    'auto'
  'tessaview-export --columns=a'                   'auto'
  'tessaview-export --columns=auto '               "$tiles"
  'tessaview-export --columns=4 a.bmp '            "$pictures"
  'tessaview-export --info --columns=4 '           "$tiles"
  'tessaview-export -j '                           ''
  'tessaview-export --jobs '                       ''
  'tessaview-export --jobs='                       ''
  'tessaview-export '                              "$tiles"
  'tessaview-export a.bmp '                        "$pictures"
  'tessaview-export a.bmp out.png '                "$tiles"
  'tessaview-export a.bmp - '                      "$tiles"
  'tessaview-export --quiet --columns 4 -j 2 a.bmp ' "$pictures"
  'tessaview-export -j2 --jobs=2 --jobs 2 a.bmp '  "$pictures"
  'tessaview-export --info '                       "$tiles"
  'tessaview-export --info --list a.bmp '          "$tiles"
  'tessaview-export a.bmp -- '                     "$pictures"
  'tessaview-export -- -'                          ''
  'tessaview-export -- -x '                        "$pictures"
  'tessaview-export a.bmp s'                       'sub'
  'tessaview-export a.bmp d'                       'd.png'
)
failed=0
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  line=${cases[i]} expected=${cases[i + 1]}
  got=$(offers "$line")
  if [ "$got" != "$expected" ]; then
    echo "completion of \"$line\": offered \"$got\", expected \"$expected\"" >&2
    failed=1
  fi
done
exit $failed
