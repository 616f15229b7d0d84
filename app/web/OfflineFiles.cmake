# Writes the page's service worker (sw.js) from sw.js.in: run by the build as
#   cmake -DFOLDER=build-web -DTEMPLATE=sw.js.in "-DFILES=index.html|page.js|..." -P OfflineFiles.cmake
# Every file's SHA-256 goes in, and the build's name is the sum of all of them, so the worker
# changes whenever any file does.
string(REPLACE "|" ";" FILES "${FILES}")
set(sums "")
set(entries "")
foreach(name IN LISTS FILES)
  file(SHA256 ${FOLDER}/${name} sum)
  string(APPEND sums "${name} ${sum}\n")
  list(APPEND entries "\n  \"${name}\": \"${sum}\"")
endforeach()
string(SHA256 FN_WEB_BUILD "${sums}")
string(SUBSTRING ${FN_WEB_BUILD} 0 16 FN_WEB_BUILD)
list(JOIN entries "," FN_WEB_FILES)
set(FN_WEB_FILES "{${FN_WEB_FILES}\n}")
configure_file(${TEMPLATE} ${FOLDER}/sw.js @ONLY)
