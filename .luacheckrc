std = "lua54"
max_line_length = 120
max_string_line_length = false -- a spoken sentence reads best unbroken
-- The kit defines its names as globals; `pack` itself provides these two.
allow_defined_top = true
read_globals = { "native", "unit_name" }
