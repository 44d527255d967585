# The section sketch is rendered by the list viewer's command.
add_dependencies(test_drawing vuzview)
