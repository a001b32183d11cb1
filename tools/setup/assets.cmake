# Lays out assets/ beside the programs: links to the shipped data and the stock icons, and the rendered scores.
set(ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${ASSETS}/data SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg ${ASSETS}/icons SYMBOLIC)

set(RENDER_SCORE ${CMAKE_CURRENT_LIST_DIR}/render_score.sh)
foreach(kind track effect)
    file(GLOB scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/audio/${kind}s/*.abc)
    foreach(score ${scores})
        cmake_path(GET score STEM name)
        set(sound ${ASSETS}/sounds/${kind}s/${name}.wav)
        add_custom_command(OUTPUT ${sound} COMMAND ${RENDER_SCORE} ${kind} ${score} ${sound}
            DEPENDS ${score} ${RENDER_SCORE} COMMENT "Rendering ${kind} ${name}")
        list(APPEND SOUNDS ${sound})
    endforeach()
endforeach()
add_custom_target(assets DEPENDS ${SOUNDS})
