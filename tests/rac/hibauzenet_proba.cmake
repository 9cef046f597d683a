# Compiles one short file that includes Rac.h and checks what the compiler
# says, as a user would see it. Run with cmake -P:
#   CXX      the compiler (g++ or clang++)
#   FORRAS   the folder of Rac.h
#   FAJL     the file to write and compile
#   STD      the language level, such as c++17
#   KOD      the code after the #include
#   UZENET   text the output must hold; "-" for none in particular, and empty
#            for a file that must compile
# A file that must not compile fails with at most 15 lines of output and one
# error, whose text holds UZENET.

string(REPLACE "@" ";" KOD "${KOD}")  # a ";" cannot cross the command line whole
string(REPLACE "@" ";" UZENET "${UZENET}")
file(WRITE "${FAJL}" "#include \"Rac.h\"\n${KOD}\n")
execute_process(COMMAND "${CXX}" "-std=${STD}" -fsyntax-only "-I${FORRAS}" "${FAJL}"
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE ki)
if(UZENET STREQUAL "")
    if(NOT allapot EQUAL 0)
        message(FATAL_ERROR "${FAJL} does not compile:\n${ki}")
    endif()
    return()
endif()
if(allapot EQUAL 0)
    message(FATAL_ERROR "${FAJL} compiles, and it must not:\n${KOD}")
endif()
string(REGEX MATCHALL "\n" sorok "\n${ki}")
list(LENGTH sorok sorszam)
math(EXPR sorszam "${sorszam} - 1")
string(REGEX MATCHALL "error:" hibak "${ki}")
list(LENGTH hibak hibaszam)
if(sorszam GREATER 15 OR NOT hibaszam EQUAL 1)
    message(FATAL_ERROR "${sorszam} lines and ${hibaszam} errors, expected at most 15 lines and one error:\n${ki}")
endif()
if(NOT UZENET STREQUAL "-")
    string(FIND "${ki}" "${UZENET}" hol)
    if(hol EQUAL -1)
        message(FATAL_ERROR "the output does not say \"${UZENET}\":\n${ki}")
    endif()
endif()
message(STATUS "${sorszam} lines:\n${ki}")
