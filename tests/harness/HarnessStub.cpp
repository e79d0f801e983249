// Keeps the harness library non-empty before the harness exists.
