# The fuzzing build on top of a plain build (KIVO_FUZZ_PREBUILT): the client units the harnesses
# exercise are compiled here with instrumentation and sanitizers and linked as objects, so they
# take precedence; everything else (the rest of the client, its Qt meta-object code, the toolkit)
# comes from the plain build's libraries. `kivo_client` names the whole for fuzz/.
set(prebuilt ${KIVO_FUZZ_PREBUILT})
foreach(lib src/kivo/kivo_client src/ui/kivo_ui_material src/ui/kivo_ui_core src/ui/kivo_ui_qt_private)
  get_filename_component(name ${lib} NAME)
  get_filename_component(dir ${lib} DIRECTORY)
  set(archive ${prebuilt}/${dir}/lib${name}.a)
  add_library(prebuilt_${name} STATIC IMPORTED)
  set_target_properties(prebuilt_${name} PROPERTIES IMPORTED_LOCATION ${archive})
endforeach()

set(kivo_src ${PROJECT_SOURCE_DIR}/src/kivo)
file(GLOB fuzz_units CONFIGURE_DEPENDS ${kivo_src}/protocol/*.cpp ${kivo_src}/utils/*.cpp)
list(APPEND fuzz_units
     ${kivo_src}/actions.cpp ${kivo_src}/control_tree.cpp ${kivo_src}/message_actions.cpp
     ${kivo_src}/reducers.cpp ${kivo_src}/store.cpp ${kivo_src}/kivo_server_protocol.cpp
     ${kivo_src}/kivo_server_protocol_tcp_socket.cpp ${kivo_src}/kivo_server_protocol_web_socket.cpp
     ${kivo_src}/models/app_state.cpp ${kivo_src}/models/control.cpp ${kivo_src}/models/page_media_data.cpp)
add_library(kivo_fuzz_units OBJECT ${fuzz_units})
set_target_properties(kivo_fuzz_units PROPERTIES AUTOMOC OFF)
target_compile_options(kivo_fuzz_units PRIVATE ${KIVO_FUZZ_FLAGS})
target_include_directories(kivo_fuzz_units PUBLIC ${PROJECT_SOURCE_DIR}/src
                           PRIVATE ${prebuilt}/src/kivo/icon_tables)
target_link_libraries(kivo_fuzz_units PUBLIC Qt6::Core Qt6::Gui Qt6::Quick Qt6::Network Qt6::WebSockets
                                             Qt6::Svg Qt6::GuiPrivate Qt6::QuickPrivate)

add_library(kivo_client INTERFACE)
# The toolkit's two libraries refer to each other: list them twice.
target_link_libraries(kivo_client INTERFACE kivo_fuzz_units $<TARGET_OBJECTS:kivo_fuzz_units>
                                            prebuilt_kivo_client prebuilt_kivo_ui_material prebuilt_kivo_ui_core
                                            prebuilt_kivo_ui_material prebuilt_kivo_ui_core
                                            prebuilt_kivo_ui_qt_private)
