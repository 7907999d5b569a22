# Read by CTest: the guide lets a device maker check the files with any validator, so Debian's xmllint, which
# reads the schema's rules in its own way, must let through the example and the files of `validators` as the
# product does.
if(NOT "$ENV{TEST_FOLDER}" MATCHES "^(guimodel)?$")
  return()
endif()

foreach(name vortil vortilloc)
  add_test(guimodel.OtherValidator.${name} xmllint --noout --schema ${SOURCE}/guimodel/schemas/${name}.xsd
           ${SOURCE}/examples/level-transmitter/${name}.xml ${SOURCE}/tests/guimodel/validators/${name}.xml)
endforeach()
