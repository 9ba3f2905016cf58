# Turns the game's translations (translations/brindlex_LL.ts, Qt Linguist's
# XML) into a C++ source for the Windows front end, which has no Qt to load
# them: for each language, each text's context, English source and
# translation as UTF-8 string literals. It keeps what Qt's lrelease keeps:
# every non-empty translation, finished or not, but none of a text the code
# no longer has (obsolete, vanished).
#
#   cmake -DTRANSLATIONS=<folder> -DLANGUAGES=de,fr,... -DOUTPUT=<file.cpp>
#         [-DSKIP_CONTEXTS=CommandLine,...] -P MakeTranslationTable.cmake
# SKIP_CONTEXTS: the contexts whose texts the program never shows.
cmake_minimum_required(VERSION 3.25)

foreach(variable TRANSLATIONS LANGUAGES OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "MakeTranslationTable.cmake needs -D${variable}=...")
    endif()
endforeach()
string(REPLACE "," ";" languages "${LANGUAGES}")
string(REPLACE "," ";" skipped_contexts "${SKIP_CONTEXTS}")

# The octal escapes of code point's UTF-8 bytes: three digits each, so that
# no character after one can be taken into it (a hex escape would take any
# number of digits).
function(utf8_escapes code_point result)
    set(cp ${code_point})
    if(cp LESS 128)
        set(bytes ${cp})
    elseif(cp LESS 2048)
        math(EXPR b1 "192 + (${cp} >> 6)")
        math(EXPR b2 "128 + (${cp} & 63)")
        set(bytes ${b1} ${b2})
    elseif(cp LESS 65536)
        math(EXPR b1 "224 + (${cp} >> 12)")
        math(EXPR b2 "128 + ((${cp} >> 6) & 63)")
        math(EXPR b3 "128 + (${cp} & 63)")
        set(bytes ${b1} ${b2} ${b3})
    else()
        math(EXPR b1 "240 + (${cp} >> 18)")
        math(EXPR b2 "128 + ((${cp} >> 12) & 63)")
        math(EXPR b3 "128 + ((${cp} >> 6) & 63)")
        math(EXPR b4 "128 + (${cp} & 63)")
        set(bytes ${b1} ${b2} ${b3} ${b4})
    endif()
    set(escapes "")
    foreach(byte ${bytes})
        math(EXPR d1 "${byte} >> 6")
        math(EXPR d2 "(${byte} >> 3) & 7")
        math(EXPR d3 "${byte} & 7")
        string(APPEND escapes "\\${d1}${d2}${d3}")
    endforeach()
    set(${result} "${escapes}" PARENT_SCOPE)
endfunction()

# XML character data as the inside of a C++ string literal.
function(cxx_literal text result)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\\\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    # (Not as a list: every reference ends in a semicolon.)
    while(text MATCHES "&#(x?)([0-9a-fA-F]+);")
        set(reference "&#${CMAKE_MATCH_1}${CMAKE_MATCH_2};")
        if(CMAKE_MATCH_1 STREQUAL "x")
            math(EXPR code_point "0x${CMAKE_MATCH_2}")
        else()
            math(EXPR code_point "${CMAKE_MATCH_2}")
        endif()
        utf8_escapes(${code_point} escapes)
        string(REPLACE "${reference}" "${escapes}" text "${text}")
    endwhile()
    string(REPLACE "&amp;" "" others "${text}")
    if(others MATCHES "&[a-zA-Z#][a-zA-Z0-9]*;")
        message(FATAL_ERROR "an XML entity this script does not know: ${CMAKE_MATCH_0}")
    endif()
    # Last: "&amp;lt;" is the text "&lt;".
    string(REPLACE "&amp;" "&" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Sets element to the part of the variable named text from the first open
# to the close after it, and rest to what follows; both "" when there is
# none. (The names are the caller's variables'.)
macro(next_element _text _open _close _element _rest)
    string(FIND "${${_text}}" "${_open}" _start)
    if(_start EQUAL -1)
        set(${_element} "")
        set(${_rest} "")
    else()
        string(FIND "${${_text}}" "${_close}" _end)
        if(_end LESS _start)
            message(FATAL_ERROR "${ts}: ${_open} without ${_close}")
        endif()
        string(LENGTH "${_close}" _close_length)
        math(EXPR _length "${_end} + ${_close_length} - ${_start}")
        math(EXPR _after "${_end} + ${_close_length}")
        string(SUBSTRING "${${_text}}" ${_start} ${_length} ${_element})
        string(SUBSTRING "${${_text}}" ${_after} -1 ${_rest})
    endif()
endmacro()

set(tables "")
set(list "")
foreach(language ${languages})
    set(ts ${TRANSLATIONS}/brindlex_${language}.ts)
    file(READ ${ts} rest)
    set(entries "")
    while(TRUE)
        next_element(rest "<context>" "</context>" context rest)
        if(context STREQUAL "")
            break()
        endif()
        if(NOT context MATCHES "<name>([^<]*)</name>")
            message(FATAL_ERROR "${ts}: a context without its name")
        endif()
        if(CMAKE_MATCH_1 IN_LIST skipped_contexts)
            continue()
        endif()
        cxx_literal("${CMAKE_MATCH_1}" context_name)
        while(TRUE)
            next_element(context "<message" "</message>" item context)
            if(item STREQUAL "")
                break()
            endif()
            # Qt's other kinds of text, which the game has none of: plural
            # forms, and two texts told apart by a comment. The lookup knows
            # a text by its context and source alone.
            if(item MATCHES "^<message[^>]*numerus=\"yes\"")
                message(FATAL_ERROR "${ts}: plural forms are not in the Windows table: ${item}")
            endif()
            if(item MATCHES "<comment>" OR item MATCHES "<byte ")
                message(FATAL_ERROR "${ts}: a text the Windows table cannot keep: ${item}")
            endif()
            if(NOT item MATCHES "<source>([^<]*)</source>")
                message(FATAL_ERROR "${ts}: a message without its source: ${item}")
            endif()
            set(source "${CMAKE_MATCH_1}")
            if(NOT item MATCHES "<translation( type=\"([a-z]+)\")?>([^<]*)</translation>")
                continue() # <translation type="unfinished"/>: none
            endif()
            set(type "${CMAKE_MATCH_2}")
            set(translation "${CMAKE_MATCH_3}")
            if(type STREQUAL "obsolete" OR type STREQUAL "vanished" OR translation STREQUAL "")
                continue()
            endif()
            cxx_literal("${source}" source)
            cxx_literal("${translation}" translation)
            string(APPEND entries "    {\"${context_name}\",\n     \"${source}\",\n"
                                  "     \"${translation}\"},\n")
        endwhile()
    endwhile()
    if(entries STREQUAL "")
        string(APPEND list "        {\"${language}\", {}},\n")
    else()
        string(APPEND tables "const TTranslationEntry Texts_${language}[] = {\n${entries}};\n\n")
        string(APPEND list "        {\"${language}\", Texts_${language}},\n")
    endif()
endforeach()

set(source "// Made by win32/MakeTranslationTable.cmake from translations/brindlex_LL.ts,
// the translators' files: change those, not this.
#include \"win32/TranslationTable.h\"

namespace {

${tables}} // namespace

std::span<const TTranslationLanguage> ShippedTranslations() {
    static const TTranslationLanguage languages[] = {
${list}    };
    return languages;
}
")
file(WRITE ${OUTPUT} "${source}")
