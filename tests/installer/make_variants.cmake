# cmake -DUNPACKED=FOLDER -DOUT=FOLDER -DOLDER=X.Y.Z -DOLDER_EXTRA=FILE -DNEWER=X.Y.Z
#       -DTEMPLATE=installer.nsi.in -DMAKENSIS=makensis -P make_variants.cmake
# An older and a newer build of the installer, made by the package's own rule
# from the unpacked ZIP: the older one with one file more, which an upgrade
# must remove.
file(REMOVE_RECURSE ${OUT})
file(COPY ${UNPACKED}/ DESTINATION ${OUT}/older-staging)
file(WRITE ${OUT}/older-staging/${OLDER_EXTRA} "A file that only the older version has.\r\n")
foreach(variant "${OLDER};${OUT}/older-staging" "${NEWER};${UNPACKED}")
    list(GET variant 0 version)
    list(GET variant 1 staging)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSTAGING=${staging} -DVERSION=${version}
                            -DOUTPUT=${OUT}/Tolvar-${version}-setup.exe -DTEMPLATE=${TEMPLATE}
                            -DMAKENSIS=${MAKENSIS} -P ${CMAKE_CURRENT_LIST_DIR}/../../package/make_installer.cmake
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the installer of version ${version} could not be made")
    endif()
endforeach()
