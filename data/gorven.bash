# Bash completion for gorven(1): the commands, their options, folders for a command's FOLDER, files for -o.
# The commands and their options are the program's own: `gorven help` lists the commands and
# `gorven COMMAND --help` shows a command's options, so a new command needs nothing here.

# The commands that `gorven help` lists.
_gorven_commands() {
  "$1" help 2>/dev/null | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z-]*\)  .*/\1/p'
}

# The options the usage of command $2 names; with $3 = value, only those that take a value (the word
# after them in the usage is in capitals, or lists the choices, raw|text).
_gorven_options() {
  local usage
  usage=$("$1" "$2" --help 2>/dev/null)
  if [[ $3 == value ]]; then
    grep -o -- '-\{1,2\}[a-z][a-z-]* \([A-Z]\|[a-z0-9]*|\)' <<<"$usage" | cut -d' ' -f1 | sort -u
  else
    { grep -o -- '\(^\|[[ ]\)-\{1,2\}[a-z][a-z-]*' <<<"$usage" | tr -d '[ '; echo --help; } | sort -u
  fi
}

# The choices the usage of command $2 lists for option $3: "--format pdf|svg|png" gives pdf svg png.
_gorven_choices() {
  "$1" "$2" --help 2>/dev/null | grep -o -- "$3 [a-z0-9]*|[a-z0-9|]*" | head -n 1 | cut -d' ' -f2 | tr '|' ' '
}

_gorven() {
  local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  case $prev in
    -o)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
    --print-as)
      COMPREPLY=($(compgen -W 'raw text' -- "$cur"))
      return ;;
    --printer)
      COMPREPLY=($(compgen -W "$(lpstat -a 2>/dev/null | cut -d' ' -f1)" -- "$cur"))
      return ;;
  esac
  # The dialogue: options only.
  if [[ $COMP_CWORD -eq 1 && $cur == -* ]] || [[ $COMP_CWORD -gt 1 && ${COMP_WORDS[1]} == -* ]]; then
    COMPREPLY=($(compgen -W '--printer --print-as --help --version' -- "$cur"))
    return
  fi
  if [[ $COMP_CWORD -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$(_gorven_commands "$program")" -- "$cur"))
    return
  fi
  local command=${COMP_WORDS[1]} choices
  if [[ $prev == -* ]]; then
    choices=$(_gorven_choices "$program" "$command" "$prev")
    if [[ -n $choices ]]; then
      COMPREPLY=($(compgen -W "$choices" -- "$cur"))
      return
    fi
  fi
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$(_gorven_options "$program" "$command")" -- "$cur"))
    return
  fi
  local valued
  valued=" $(_gorven_options "$program" "$command" value | tr '\n' ' ') "
  [[ $valued == *" $prev "* ]] && return
  # The words before this one that are no options nor their values: the first is FOLDER.
  local i positionals=0
  for ((i = 2; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == -* ]]; then
      [[ ${COMP_WORDS[i]} != *=* && $valued == *" ${COMP_WORDS[i]} "* ]] && ((i++))
    else
      ((positionals++))
    fi
  done
  if [[ $command == help ]]; then
    [[ $positionals -eq 0 ]] && COMPREPLY=($(compgen -W "$(_gorven_commands "$program")" -- "$cur"))
  elif [[ $positionals -eq 0 ]]; then
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur"))
  fi
}

complete -F _gorven gorven
