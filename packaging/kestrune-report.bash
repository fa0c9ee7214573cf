# Bash completion of kestrune-report: its options, the formats after
# --format, settings files (.vnt, .vnp) for FILE and --against, rules texts
# (.ini, .mpr) for --over, and any file for -o and --files-from. Needs bash
# alone, not the bash-completion package's helpers.

# Completes the word being typed as a folder or a file whose name ends in
# one of the given lower-case extensions, in any case.
_kestrune_report_files() {
    local word=$1 name lower ext
    shift
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    for name in $(compgen -f -- "$word"); do
        if [[ -d $name ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        lower=${name,,}
        for ext in "$@"; do
            if [[ $lower == *."$ext" ]]; then
                COMPREPLY+=("$name")
                break
            fi
        done
    done
}

_kestrune_report() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # Bash splits "--format=cs" at the '=': the option is two words back.
    if [[ $cur == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        cur=""
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local options="--against --over --arrows --format --csv-raw -o --files-from -0 -q --help --version"
    local formats="text csv json markdown html ini"
    COMPREPLY=()

    case $prev in
        --format)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "${formats// /$'\n'}" -- "$cur"))
            return 0 ;;
        --against)
            _kestrune_report_files "$cur" vnt vnp
            return 0 ;;
        --over)
            _kestrune_report_files "$cur" ini mpr
            return 0 ;;
        -o | --files-from)
            local IFS=$'\n'
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return 0 ;;
    esac

    # After "--" every word is a FILE.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            _kestrune_report_files "$cur" vnt vnp
            return 0
        fi
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return 0
    fi
    _kestrune_report_files "$cur" vnt vnp
    return 0
}

complete -F _kestrune_report kestrune-report
