# Script: cross-builds the source in DEPS/xerces-c as a static library into DEPS/ARCH.
set(source ${DEPS}/xerces-c)
set(work ${DEPS}/work-${ARCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${source} -B ${work} -G Ninja -DCMAKE_BUILD_TYPE=Release
          --toolchain ${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake -DARCH=${ARCH}
          -DBUILD_SHARED_LIBS=OFF -Dnetwork=OFF -Dtranscoder=windows -Dmessage-loader=inmemory
          -Dxmlch-type=wchar_t -Dmutex-manager=windows
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${work} --target xerces-c COMMAND_ERROR_IS_FATAL ANY)

# Its own install step would build the samples too. The library goes last: it marks the build as done.
file(COPY ${source}/src/xercesc ${work}/src/xercesc DESTINATION ${DEPS}/${ARCH}/include
     FILES_MATCHING PATTERN *.hpp PATTERN *.c)
file(COPY ${work}/src/libxerces-c.a DESTINATION ${DEPS}/${ARCH}/lib)
file(REMOVE_RECURSE ${work})
