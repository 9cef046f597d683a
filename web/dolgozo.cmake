# Writes the page's worker, oldal_dolgozo.js: the function racDolgozo, whose
# body is the module (racszamolo.js), the glue (szamolo.js) and the worker's
# own part (dolgozo.js), in that order. The page starts a worker from the
# function's text (oldal.js).
#   cmake -DKI=out.js -DRESZEK="a.js;b.js;c.js" -P dolgozo.cmake
set(szoveg "// Made by the build from racszamolo.js, szamolo.js and dolgozo.js: the page's worker,\n")
string(APPEND szoveg "// as the body of a function whose text oldal.js starts in a worker.\n")
string(APPEND szoveg "function racDolgozo() {\n")
foreach(f IN LISTS RESZEK)
    file(READ "${f}" resz)
    string(APPEND szoveg "${resz}\n")
endforeach()
string(APPEND szoveg "}\n")
file(WRITE "${KI}.tmp" "${szoveg}")
file(RENAME "${KI}.tmp" "${KI}")
