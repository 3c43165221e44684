# The shipped configuration: settings.json (addresses, gate ages) and remote_config.json (the
# values the remote configuration answers with until a tester lays their own over them). Both go
# to the top of the content folder, where engine::Settings and the remote configuration read them.
foreach(_config settings.json remote_config.json)
  zorbel_bake_copy(SOURCE ${CMAKE_CURRENT_LIST_DIR}/${_config} OUTPUT ${_config})
endforeach()
