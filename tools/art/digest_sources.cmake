# Writes OUTPUT, which defines sourceDigest() over the folders of ROOT.
file(GLOB entries RELATIVE ${ROOT} ${ROOT}/* ${ROOT}/*/*)
set(cases "")
foreach(folder IN LISTS entries)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.hpp)
    set(digest "")
    foreach(source IN LISTS sources)
        file(SHA1 ${source} one)
        string(SHA1 digest "${digest}${one}")
    endforeach()
    if(sources)
        string(APPEND cases "    if (folder == \"${folder}\") return \"${digest}\";\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "#include \"art/core/digest.hpp\"
#include <stdexcept>
std::string_view art::sourceDigest(std::string_view folder) {
${cases}    throw std::invalid_argument(\"no such folder of sources\");
}
")
